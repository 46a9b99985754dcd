#!/usr/bin/env python3
"""The perturbation sweep's judging (scripts/perturb.py) on made-up logs and dumps: which held
runs count as drops, and what a run must then show. Run by scripts/test.sh."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import perturb  # noqa: E402

HEADER = "Header\n  Frame\n    HeaderAfferLogin\n      Gold\n        TxtNumberSao [Text \"{gold}\"]\n"
CALL_ROW = ("VChatUI\n  CallingElement(Clone)\n    Content\n      TxtTitle [Text \"{title}\"]\n")


def dump(gold="100", title="In call"):
    return HEADER.format(gold=gold) + CALL_ROW.format(title=title)


def run_of(road, kind, rule, settled, held_to_settle=False, told=False):
    run = perturb.Run(road, kind, rule)
    run.settled, run.held_to_settle, run.told, run.finished = settled, held_to_settle, told, True
    return run


class HeldToSettle(unittest.TestCase):
    def test_only_a_release_at_the_settling_of_the_runs_own_kind_counts(self):
        voice, hub, fish = ("voice", "CALL_YES"), ("hub", "chat.json", "push", "message"), ("fish", 12)
        cases = [
            ("voice, let go at the settling", voice, {"voice.log": ["message voice CALL_YES", "released voice CALL_YES settle"]}, True),
            ("voice, let go by a later message", voice, {"voice.log": ["released voice CALL_YES next"]}, False),
            ("voice, one of several only at the settling", voice,
             {"voice.log": ["released voice CALL_YES next", "released voice CALL_YES settle"]}, True),
            ("another message at the settling", voice, {"voice.log": ["released voice CALL_NO settle"]}, False),
            ("the name logged, no release", voice, {"voice.log": ["message voice CALL_YES"]}, False),
            ("another server's log", voice, {"hubs.log": ["released hub CALL_YES settle"]}, False),
            ("a hub push", hub, {"hubs.log": ["released hub message settle"]}, True),
            ("a hub push let go by a later one", hub, {"hubs.log": ["released hub message next"]}, False),
            ("a fish code", fish, {"fish.log": ["released fish 12 settle"]}, True),
            ("another fish code", fish, {"fish.log": ["released fish 120 settle"]}, False),
            ("no logs", voice, {}, False),
        ]
        for what, kind, logs, expected in cases:
            with self.subTest(what):
                self.assertEqual(perturb.held_to_settle(kind, logs), expected)


class ReleasedPastAWait(unittest.TestCase):
    def test_only_a_release_of_the_runs_own_kind_after_a_wait_gave_up_counts(self):
        stop = ("voice", "CALL_STOP")
        gave_up = [(20.0, "wait-until-hidden: CallingElement(Clone) was still shown")]
        cases = [
            # The partner's hang-up let go by the player's next call, after the road's wait.
            ("let go after the wait gave up", [(30.0, "released voice CALL_STOP next")], gave_up, True),
            ("let go before the wait gave up", [(12.0, "released voice CALL_STOP next")], gave_up, False),
            ("one of two releases after it", [(12.0, "released voice CALL_STOP next"),
                                              (31.0, "released voice CALL_STOP next")], gave_up, True),
            ("another message let go after it", [(30.0, "released voice CALL_NO next")], gave_up, False),
            ("another server's release", [(30.0, "released hub CALL_STOP next")], gave_up, False),
            ("only a tap failed", [(30.0, "released voice CALL_STOP next")],
             [(20.0, "tap: Chat/BtnCall was not shown")], False),
            ("no step failed", [(30.0, "released voice CALL_STOP next")], [], False),
            ("the first of two waits counts", [(25.0, "released voice CALL_STOP next")],
             gave_up + [(28.0, "wait-until-shown: Chat/BtnCall was not shown in time")], True),
        ]
        for what, releases, failed, expected in cases:
            with self.subTest(what):
                self.assertEqual(perturb.released_past_a_wait(stop, releases, failed), expected)


class Judging(unittest.TestCase):
    road = "/demo/chat-calls.txt"
    kind = ("voice", "CALL_YES")

    def setUp(self):
        self.plain = perturb.Run(self.road)
        self.plain.settled = dump()

    def judge(self, run):
        perturb.check(run, self.plain)
        return run.differs

    def test_a_hold_let_go_by_a_later_message_is_compared_whole(self):
        # The call's row must be the plain run's.
        self.assertEqual(self.judge(run_of(self.road, self.kind, "held", dump())), [])
        self.assertTrue(self.judge(run_of(self.road, self.kind, "held", dump(title="Call stopped"))))

    def test_a_hold_let_go_after_the_road_waited_past_it_is_judged_as_a_drop(self):
        # The call's row differs (the road went on without the message): as a drop it holds, a
        # wait left showing does not.
        late = run_of(self.road, self.kind, "held", dump(title="Call stopped"))
        late.released_late = True
        self.assertTrue(perturb.judged_as_drop(late))
        self.assertEqual(self.judge(late), [])
        waiting = run_of(self.road, self.kind, "held", dump() + "VChatUI\n  CallToElement(Clone) [shown]\n")
        waiting.released_late = True
        self.assertTrue(self.judge(waiting))

    def test_a_hold_let_go_only_at_the_settling_is_judged_as_a_drop(self):
        cases = [
            # What a drop may leave: another call row, the money as it was.
            ("the call ended, the money as it was", dump(title="Call stopped"), False, True),
            # Money the player is owed an answer on, and nothing told: it does not hold.
            ("other money, nothing told", dump(gold="90"), False, False),
            # The same, with the wait's deadline having told the player: it holds.
            ("other money, the player told", dump(gold="90"), True, True),
            # A wait left showing never holds.
            ("a spinner left", dump() + "LoadingManager [LoadingManager spinning]\n", True, False),
            # A call still being placed waits on an answer the player never gets.
            ("a call still being placed", dump() + "VChatUI\n  CallToElement(Clone) [shown]\n", True, False),
            ("a call ended by its wait", dump(title="Call stopped") + "VChatUI\n  CallStopedElement(Clone) [shown]\n",
             False, True),
        ]
        for what, settled, told, holds in cases:
            with self.subTest(what):
                run = run_of(self.road, self.kind, "held", settled, held_to_settle=True, told=told)
                self.assertTrue(perturb.judged_as_drop(run))
                self.assertEqual(self.judge(run) == [], holds, self.judge(run))


SEATS = ("Canvas\n  SamLocTable\n    PanelPlayers\n"
         "      Player0\n        Info\n          TxtCoin [Text \"{own}\"]\n"
         "      Player1\n        Info\n          TxtCoin [Text \"{rival}\"]\n")


def seats(own="2.500.000", rival="875.000", gold="100"):
    return HEADER.format(gold=gold) + SEATS.format(own=own, rival=rival)


class SeatBalancePushes(unittest.TestCase):
    """A lost card-table account push leaves another seat's balance owed to the next seat record,
    which the client cannot ask for; the player's own seat and header stay judged."""

    def test_only_another_seats_balance_after_a_lost_account_push_is_not_owed(self):
        account = ("hub", "samloc.json", "push", "updateAccount")
        cases = [
            ("another seat's balance, the push dropped", "samlocaccount", account, "dropped", seats(rival="900.000"), True),
            ("the same, held to the settling", "samlocaccount", account, "held", seats(rival="900.000"), True),
            ("the own seat's balance", "samlocaccount", account, "dropped", seats(own="2.475.000"), False),
            ("the header's balance", "samlocaccount", account, "dropped", seats(gold="90"), False),
            ("another seat's balance, sent twice", "samlocaccount", account, "twice", seats(rival="850.000"), False),
            ("another push dropped", "samlocaccount", ("hub", "samloc.json", "push", "showResult"), "dropped",
             seats(rival="900.000"), False),
            ("an answer of that name dropped", "samlocaccount", ("hub", "samloc.json", "answer", "updateAccount"),
             "dropped", seats(rival="900.000"), False),
            ("another family's seat", "baccarat", ("hub", "baccarat.json", "push", "updateAccount"), "dropped",
             seats(rival="900.000"), False),
        ]
        for what, road, kind, rule, settled, holds in cases:
            with self.subTest(what):
                plain = perturb.Run(f"/demo/{road}.txt")
                plain.settled = seats()
                run = run_of(f"/demo/{road}.txt", kind, rule, settled, held_to_settle=(rule == "held"))
                perturb.check(run, plain)
                self.assertEqual(run.differs == [], holds, run.differs)


class UnaskedPushes(unittest.TestCase):
    road = "/demo/fish-a-screens.txt"
    lobby = "FishCanvas\n  Lobby\n    TopBar\n      TxtGem [Text \"{gem}\"]\n"
    seat = "FishCanvas\n  Table\n    InfoActor1\n      MoneyPlayer [Text \"{money}\"]\n"

    def judge(self, kind, rule, settled):
        plain = perturb.Run(self.road)
        plain.settled = self.lobby.format(gem="125.000") + self.seat.format(money="125.000")
        run = run_of(self.road, kind, rule, settled)
        perturb.check(run, plain)
        return run.differs

    def test_only_the_balance_a_dropped_unasked_push_sets_is_passed_over(self):
        login = self.lobby.format(gem="120.000")
        cases = [
            ("the lobby keeps the login's gems", ("fish", 12), "dropped", login + self.seat.format(money="125.000"), True),
            ("a seat's money still counts", ("fish", 12), "dropped",
             login + self.seat.format(money="120.000"), False),
            ("another code's drop", ("fish", 22), "dropped", login + self.seat.format(money="125.000"), False),
            ("the push late is compared whole", ("fish", 12), "late", login + self.seat.format(money="125.000"), False),
        ]
        for what, kind, rule, settled, holds in cases:
            with self.subTest(what):
                self.assertEqual(self.judge(kind, rule, settled) == [], holds)


class Limits(unittest.TestCase):
    def test_a_runs_time_allows_for_every_wait_for_an_object_spent_whole(self):
        lines = ["wait-until-shown /Canvas/PanelGameSelect 30", "tap BtnChatVoice", "wait 1",
                 "wait-until-hidden CallingElement(Clone) 15", "wait-until-usable BtnChatVoice 2.5", "dump"]
        self.assertEqual(perturb.wait_bounds(lines), 47.5)


class FishScenarios(unittest.TestCase):
    def test_a_roads_own_fish_game_b_timers_are_perturbed_beside_the_shared_scenario(self):
        import json
        import tempfile
        with tempfile.TemporaryDirectory() as top:
            road = os.path.join(top, "r.txt")
            own = {"applications": ["Darorud2Application"], "timers": [
                {"after": 25, "message": {"operation": 100, "parameters": {"200": {"int32": 4}}}}]}
            with open(road[:-4] + ".fish-b.json", "w") as f:
                json.dump(own, f)
            shared = os.path.join(perturb.FISH_SCENARIOS, "fish-b.json")
            self.assertEqual(perturb.fish_scenarios_of(road)[-2:], [road[:-4] + ".fish-b.json", shared])
            # A rule on the code reaches the road's own timer too.
            overlay = os.path.join(top, "overlay")
            perturb.write_overlay(road, ("fish", 4), "dropped", overlay)
            with open(os.path.join(overlay, "r.fish-b.json")) as f:
                self.assertTrue(json.load(f)["timers"][0]["message"]["drop"])


if __name__ == "__main__":
    unittest.main()
