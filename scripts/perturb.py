#!/usr/bin/env python3
"""The perturbation sweep: each road of the demo once plain and once for each kind of message it
gets with each timing rule put on every message of that kind, then checks that what the player is
left with is what the plain run left (scripts/perturb.sh is the command; see the README).

A run drives the real program through its command language on the standard input: the road's
lines, a `dump` that marks the road's end, then the settling (every message the servers still hold
is let go: "settle" to the hubs, the fish server and the voice server) and 3 s later the settled dump. The kinds are
what the plain run's servers logged (scripts/sandbox-up.sh --log-messages): each push target and
each answer's method of a hub scenario, each HTTP path of the road's HTTP scenario, each code of a
fish scenario. The rules go on copies of those scenarios (sandbox-up.sh --overlay), as
tests/support/RoadWithRules.h puts them.
"""

import argparse
import concurrent.futures
import copy
import json
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEMO = os.path.join(TOP, "sandbox", "scenarios", "demo")
FISH_SCENARIOS = os.path.join(TOP, "sandbox", "fish", "scenarios")
MARKER = "--- screen ---"
# The road's end: a line the program refuses ("unknown command"), so that it marks the end on the
# error stream without a dump of a moment the road never chose (a screen still coming in).
END = "perturb-road-end"

# The rules, in each server's own timing keys (sandbox/hubs/HubScenario.h, sandbox/http/Scenario.h,
# docs/realtime-protocol.md for the fish server). An HTTP answer has one reply: late and dropped.
RULES = {
    "hub": {"late": {"delayMs": 1000}, "held": {"after": "*"}, "twice": {"twice": True, "gapMs": 300},
            "dropped": {"drop": True}},
    "fish": {"late": {"delay": 1.0}, "held": {"after": "*"}, "twice": {"twice": True, "gap": 0.3},
             "dropped": {"drop": True}},
    "http": {"late": {"delay": 1.0}, "dropped": {"never": True}},
    # The voice server's rules are words of its cast (sandbox/voice/VoicePeer.h, SetTiming).
    "voice": {"late": "late", "held": "held", "twice": "twice", "dropped": "dropped"},
}
RULE_NAMES = {"late": "late 1 s", "held": "held until the next", "twice": "twice", "dropped": "dropped"}

SETTLE_SECONDS = 3
# A dropped message: the run has until the plain run's end plus this long to show the same end
# state or a message (the longest wait a player is promised, the loading spinner's 20 s, and a
# margin), and is dumped again every few seconds until then.
DROP_DEADLINE_SECONDS = 25
DROP_POLL_SECONDS = 4

# What a settled dump is compared on. Each row: the family, what it is, and a pattern on a shown
# object's path (its names from the root, joined by "/"); the object's line (its texts and states)
# must be the plain run's. "money": the header's balances, every seat's balance, the player's own
# stakes; "round": the current round's, hand's or session's id; "conversation" and "call": what the
# chat window shows of its conversations and calls.
CHECKED = [
    # The header's gold and coin balances, wherever the road ends.
    ("all", "money", r"/Header/Frame/HeaderAfferLogin/.*/(TxtNumberSao|TxtNumberXu)$"),
    # Card tables: each seat's balance, the player's chips on the table; the hand's number.
    ("card tables", "money", r"/PanelPlayers/Player\d+/.*/TxtCoin$"),
    ("card tables", "money", r"/(PlayerChip|Player\d+/[^/]*Chip[^/]*)/TxtChip$"),
    ("card tables", "round", r"/TableBackground/Info/TxtInfo3$"),
    # Casino tables: each seat's balance, the player's own stake on each gate; the session.
    ("casino tables", "money", r"/Player\d+/.*/TxtCoin$"),
    ("casino tables", "money", r"/Gate_[^/]*/TxtMyBet$"),
    ("casino tables", "round", r"/History/TxtSession$"),
    # Mini games: the player's stakes (Tai Xiu's two sides, Bau Cua's gates, Hi Lo's); the session
    # or turn.
    ("mini games", "money", r"/(MyBet[^/]*|TxtMyBet[^/]*|txtValueBet)$"),
    ("mini games", "round", r"/(TxtSession|TxtSessionId|txtTurnId)$"),
    # Slots and Predict: the game's own balance and the stake; the spin's or step's session.
    ("slots and Predict", "money", r"/(Header/TxtBalance|TxtTotalBetValue|TopBar/TxtGoldBalance|TopBar/TxtBetValue)$"),
    ("slots and Predict", "round", r"/(TxtMaphien|TopBar/TxtSessionID)$"),
    # Fish games: the lobby's balances and every seat's money (a fish table has no rounds).
    ("fish A", "money", r"/(TopBar/TxtGem|TopBar/TxtMox|InfoActor\d+/MoneyPlayer)$"),
    ("fish B", "money", r"/(TxtGold|TxtMoney|TxtCoin|TxtBalance|[^/]*Seat[^/]*/TxtMoney[^/]*)$"),
    # Chat and calls: each line of a conversation and the group's log; each call row by its kind
    # and title (not its clock); the window's open state, unread count and badges.
    ("chat", "conversation", r"/(MyMessage|OtherMessage)\(Clone\)/Content/ChatContent$"),
    ("chat", "conversation", r"/ChatGroupContent/Textchat$"),
    ("chat", "call", r"/(CallToElement|CallFromElement|CallingElement|CallStopedElement)\(Clone\)/Content/TxtTitle$"),
    ("chat", "call", r"/PanelCalling/PanelCallingFrom/TxtCallFrom$"),
    ("chat", "conversation", r"^/VoiceChat/VChatUI$"),
]
CHECKED = [(f, what, re.compile(p)) for f, what, p in CHECKED]
# A message on screen: a popup, notice, toast or dialog (not the lobby's ticker) that the plain
# run's settled dump does not show as it stands.
MESSAGE = re.compile(r"/[^/]*(Popup|Notice|Toast|Message|Dialog|Alert|Notify)[^/]*$", re.I)
NOT_A_MESSAGE = re.compile(r"/(NotifyEntry\d*|NotifyBar|NotifyUnreadMsg|PanelContent)$")
# A wait left showing that the plain run's settled dump does not show: the loading spinner, a fish
# game's loading panel, a reel or wheel still turning or waiting for its result, an object named
# as a spinner or a loading mark, a call still being placed or ringing (its row waits on an answer).
WAIT = re.compile(r"\[LoadingManager spinning\]|\[LoadingPanel loading|"
                  r"\[\w*(SpinManager|ReelCycle) [^\]]*(turning|spinning|result in|stopping|result held)|"
                  r"^(ObjLoading|Loading|Spinner|LoadingSpinner|WaitingMask)\b|"
                  r"^(CallToElement|CallFromElement)\(Clone\)( |$)")
# Pushes that no request of the flow asks again, and the balances each alone sets: when one is
# lost (dropped, or held until the settling) the player keeps the last balance given before it, and
# nothing tells the client that it was lost. Only those balances are passed over; the rest of such a
# run is judged as any drop. A kind's None matches any part (a card table's hub name).
# - fish A's gem balance push after the login: the lobby shows the login's, and nothing in the lobby
#   asks the balance again;
# - a card table's account push moves another seat's balance by an amount: no request of a card
#   table asks another seat's balance, so a lost one stays owed until the next record that carries
#   the seats (the next hand, a rejoin). The own seat (Player0) and the header stay judged.
UNASKED_PUSHES = [
    ("fish A", ("fish", 12), r"/TopBar/TxtGem$"),
    ("card tables", ("hub", None, "push", "updateAccount"), r"/PanelPlayers/Player[1-9]\d*/.*/TxtCoin$"),
]
UNASKED_PUSHES = [(f, kind, re.compile(p)) for f, kind, p in UNASKED_PUSHES]


def unasked_balances(run):
    """The balance paths that a lost push of `run`'s kind leaves as they were, unasked."""
    kind = tuple(run.kind or ())
    return [p for family, k, p in UNASKED_PUSHES if family == run.family and len(k) == len(kind)
            and all(want is None or want == got for want, got in zip(k, kind))]
RAW_KEY = re.compile(r'no phrase for the key "([^"]*)"[^;\n]*; the key is shown')
# A wait's deadline that told the player (core/MessageContext): its notice is a message shown, even
# when it has gone again by the time of the settled dump.
TOLD = re.compile(r": no answer within [^\n]*; the player is told")
# A held message's release as a server logs it (with --log-messages): let go by a later message of
# its stream ("next") or only by the settling ("settle"), after the road had gone on without it.
RELEASED = re.compile(r"^released (hub|fish|voice) (\S+) (next|settle)$")

FAMILIES = [
    ("card tables", r"^(tienlen|samloc|catte|tablechat|samlocaccount|poker|pokerreturn|maubinh|bacay|tables|rooms|chips)$"),
    ("casino tables", r"^(baccarat|dragontiger|dragontiger-late|roulette|blackjack|blackjack-split|sedie|sicbo|casino-rank)$"),
    ("mini games", r"^(taixiu.*|baucua.*|hilo.*|minipoker|oantuti.*|lottery|luckywild|phucsinh)$"),
    ("slots and Predict", r"^(slots|slots-cut|slots-late|multislot.*|dizuzad|dancing|kingdom.*|ocean|predict|jackpots)$"),
    ("fish A", r"^(fish|fish-offline|fish-a-.*)$"),
    ("fish B", r"^(fish-b.*|fishb.*)$"),
    ("chat", r"^chat-.*$"),
    ("account/payments", r".*"),
]


def family_of(road):
    name = os.path.basename(road)[:-4]
    return next(f for f, p in FAMILIES if re.match(p, name))


class SweepError(Exception):
    """The sweep itself broke: a sandbox that did not start, a plain run that failed."""


# ---- the scenarios and the rules on them ----

def read_json(path):
    with open(path) as f:
        return json.load(f)


def absolute_names(node, base):
    """File names in an HTTP scenario made absolute against `base`, so that a copy elsewhere reads
    the original's files."""
    if isinstance(node, dict):
        for k, v in node.items():
            if k in ("bodyFile", "documentFile", "extends", "dir") and isinstance(v, str) and v and not v.startswith(("/", "@")):
                node[k] = os.path.join(base, v)
            else:
                absolute_names(v, base)
    elif isinstance(node, list):
        for v in node:
            absolute_names(v, base)


def http_scenario_of(road):
    own = road[:-4] + ".scenario.json"
    return own if os.path.exists(own) else os.path.join(TOP, "sandbox", "scenarios", "demo.json")


def http_chain(road):
    """The road's HTTP scenario and the bases it extends: (file, parsed) nearest first."""
    chain, path = [], http_scenario_of(road)
    while path:
        doc = read_json(path)
        chain.append((path, doc))
        base = doc.get("extends")
        path = None
        if base:
            base = base.replace("@HERE@", os.path.dirname(http_scenario_of(road)))
            path = os.path.normpath(base if os.path.isabs(base) else os.path.join(os.path.dirname(chain[-1][0]), base))
    return chain


def http_route_path(road, method, path):
    """The route path (a scenario's own pattern) that answers METHOD PATH, or None."""
    for _, doc in http_chain(road):
        for r in doc.get("routes", []):
            pattern, m = r.get("path", ""), r.get("method", "*")
            if m not in ("*", "") and m.upper() != method.upper():
                continue
            if pattern == path or (pattern.endswith("*") and path.startswith(pattern[:-1])):
                return pattern
    return None


def fish_scenarios_of(road):
    files = []
    stem = road[:-4]
    if os.path.exists(stem + ".fish-a.json"):
        files.append(stem + ".fish-a.json")
    files.append(os.path.join(FISH_SCENARIOS, "fish-a.json"))
    if os.path.exists(stem + ".fish-b.json"):
        files.append(stem + ".fish-b.json")
    files.append(stem + ".fish.json" if os.path.exists(stem + ".fish.json") else os.path.join(FISH_SCENARIOS, "fish-b.json"))
    return files


# The keys of a message's own delay: a "late" rule comes on top of it, so a message the scenario
# writes 20 s after its call comes 21 s after it, not 1 s after it (before the messages it follows).
DELAY_KEYS = ("delayMs", "delay")


def merge(into, rule):
    for k, v in rule.items():
        had = into.get(k)
        if k in DELAY_KEYS and isinstance(had, (int, float)) and not isinstance(had, bool):
            into[k] = had + v
        else:
            into[k] = v


def rule_on_hub(doc, kind, name, rule):
    """The rule on every push of target `name` or the answer of every rule of method `name`, as
    RoadWithRules::Hub puts it; how many."""
    n = 0

    def on_pushes(owner, key):
        count = 0
        for push in owner.get(key, []) if isinstance(owner, dict) else []:
            if push.get("target") == name:
                merge(push, rule)
                count += 1
        return count

    if kind == "push":
        n += on_pushes(doc, "onConnect")
    for method in doc.get("methods", []):
        if kind == "answer":
            if method.get("method") == name:
                reply = method.get("reply")
                if not isinstance(reply, dict):
                    method["reply"] = reply = {}
                merge(reply, rule)
                n += 1
            continue
        n += on_pushes(method, "push")
        if "loop" in method:
            n += on_pushes(method["loop"], "push")
    return n


def rule_on_fish(doc, code, rule):
    n = 0

    def apply(m):
        nonlocal n
        if isinstance(m, dict) and m.get("parameters", {}).get("200", {}).get("int32") == code:
            merge(m, rule)
            n += 1

    for r in doc.get("rules", []):
        for m in r.get("respond", []):
            apply(m)
    for t in doc.get("timers", []):
        if "message" in t:
            apply(t["message"])
    for m in doc.get("onConnect", []):
        apply(m)
    return n


def write_overlay(road, kind, rule, folder):
    """Copies of the scenarios that carry `rule` on the messages of `kind`, in `folder`."""
    os.makedirs(folder, exist_ok=True)
    server = kind[0]
    timing = RULES[server][rule]
    if server == "hub":
        _, file, what, name = kind
        doc = read_json(os.path.join(DEMO, file))
        if rule_on_hub(doc, what, name, timing) == 0:
            raise SweepError(f"{file} has no {what} {name}")
        with open(os.path.join(folder, file), "w") as f:
            json.dump(doc, f)
    elif server == "voice":
        cast = road[:-4] + ".voice"
        if not os.path.exists(cast):
            raise SweepError(f"{os.path.basename(road)} has no voice cast")
        with open(cast) as f:
            text = f.read()
        with open(os.path.join(folder, os.path.basename(cast)), "w") as f:
            f.write(text.rstrip("\n") + f"\n--timing\n{kind[1]}\n{timing}\n")
    elif server == "fish":
        code, n = kind[1], 0
        for path in fish_scenarios_of(road):
            doc = read_json(path)
            got = rule_on_fish(doc, code, timing)
            if got:
                n += got
                with open(os.path.join(folder, os.path.basename(path)), "w") as f:
                    json.dump(doc, f)
        if n == 0:
            raise SweepError(f"no fish scenario of {os.path.basename(road)} has code {code}")
    else:
        pattern = kind[1]
        chain = http_chain(road)
        own_path, own = chain[0]
        own = copy.deepcopy(own)
        n = 0
        for r in own.get("routes", []):
            if r.get("path") == pattern:
                merge(r.setdefault("answer", {}), timing)
                n += 1
        # The bases' routes of that path, perturbed, after the road's own: they answer before the
        # bases' originals.
        for base_path, base in chain[1:]:
            for r in base.get("routes", []):
                if r.get("path") == pattern:
                    r = copy.deepcopy(r)
                    absolute_names(r, os.path.dirname(base_path))
                    merge(r.setdefault("answer", {}), timing)
                    own.setdefault("routes", []).append(r)
                    n += 1
        if n == 0:
            raise SweepError(f"no route of {os.path.basename(own_path)} at {pattern}")
        if own_path.endswith("demo.json"):
            absolute_names(own, os.path.dirname(own_path))
        with open(os.path.join(folder, os.path.basename(own_path)), "w") as f:
            json.dump(own, f)


def kind_label(kind):
    if kind[0] == "hub":
        return f"{kind[1]} {kind[2]} {kind[3]}"
    if kind[0] == "fish":
        return f"fish {kind[1]}"
    if kind[0] == "voice":
        return f"voice {kind[1]}"
    return f"http {kind[1]}"


def held_to_settle(kind, logs):
    """Whether a message of `kind` was held until the settling: `logs` maps a server's log file
    (hubs.log, fish.log, voice.log) to its lines. Such a message never reached the program while
    the road ran, so the run is judged as one that dropped it."""
    server, name = kind[0], str(kind[-1])
    log = {"hub": "hubs.log", "fish": "fish.log", "voice": "voice.log"}.get(server)
    for line in logs.get(log, []) if log else []:
        m = RELEASED.match(line)
        if m and m.group(1) == server and m.group(2) == name and m.group(3) == "settle":
            return True
    return False


def released_past_a_wait(kind, releases, failed):
    """Whether a held message of `kind` was let go only after the road had waited past it:
    `releases` are the servers' release lines and `failed` the road's failed steps, each as
    (seconds, line) on one clock. A release after a wait for an object gave up came when the road
    had already gone on without it, so the run is judged as one that dropped it."""
    server, name = kind[0], str(kind[-1])
    gave_up = [t for t, step in failed if step.startswith("wait-until-")]
    if not gave_up:
        return False
    for t, line in releases:
        m = RELEASED.match(line)
        if m and m.group(1) == server and m.group(2) == name and t > gave_up[0]:
            return True
    return False


def judged_as_drop(run):
    """A dropped message, or a held one that only the settling let go or that came after the road
    had waited past it."""
    return run.rule == "dropped" or run.held_to_settle or run.released_late


def read_logs(sandbox):
    logs = {}
    for name in ("hubs.log", "fish.log", "voice.log"):
        try:
            with open(os.path.join(sandbox, name)) as f:
                logs[name] = f.read().splitlines()
        except OSError:
            pass
    return logs


# ---- one run ----

def road_lines(road):
    """The road's commands; a `quit` would end the run before its settling."""
    with open(road) as f:
        lines = [l.rstrip("\n") for l in f]
    return [l for l in lines if l.strip() and not l.lstrip().startswith("#") and l.split()[0] != "quit"]


def wait_bounds(lines):
    """The seconds the road's waits for an object (wait-until-shown N, ...) may take in all: a
    perturbed run that never gets what they wait on spends each one whole, and still ends."""
    total = 0.0
    for l in lines:
        words = l.split()
        if words[0].startswith("wait-until-") and len(words) >= 3:
            try:
                total += float(words[-1])
            except ValueError:
                pass
    return total


class Program:
    """The program on a pipe: commands in, dumps counted as they come out."""

    def __init__(self, argv, env, err_path):
        self.err = open(err_path, "w")
        self.proc = subprocess.Popen(argv, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True, bufsize=1)
        self.out = []
        self.dumps = 0
        self.failed = []  # (when, step) of each failed step as it is reported
        self.ended = False
        self.cond = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.err_reader = threading.Thread(target=self._read_err, daemon=True)
        self.err_reader.start()

    def _read_err(self):
        for line in self.proc.stderr:
            if line.startswith("portal: ") and not line.startswith("portal: check-layout:"):
                with self.cond:
                    self.failed.append((time.monotonic(), line[len("portal: "):].rstrip("\n")))
            if END in line:
                with self.cond:
                    self.ended = True
                    self.cond.notify_all()
                continue
            self.err.write(line)

    def _read(self):
        for line in self.proc.stdout:
            with self.cond:
                self.out.append(line)
                if line.rstrip("\n") == MARKER:
                    self.dumps += 1
                self.cond.notify_all()
        with self.cond:
            self.cond.notify_all()

    def send(self, *lines):
        try:
            self.proc.stdin.write("".join(l + "\n" for l in lines))
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            pass

    def await_end(self, deadline):
        """True once the road's end marker came back; False when the deadline passes or the
        program ended."""
        with self.cond:
            while not self.ended:
                left = deadline - time.monotonic()
                if left <= 0 or self.proc.poll() is not None:
                    return False
                self.cond.wait(min(left, 0.5))
        return True

    def await_dumps(self, n, deadline):
        """True once `n` dumps have begun and the last has ended (the next command's output or a
        quiet moment); False when the deadline passes or the program ended."""
        with self.cond:
            while self.dumps < n:
                left = deadline - time.monotonic()
                if left <= 0 or self.proc.poll() is not None:
                    return False
                self.cond.wait(min(left, 0.5))
        time.sleep(0.3)  # the dump is written whole before the next frame; let the reader take it
        return True

    def last_dump(self):
        with self.cond:
            text = "".join(self.out)
        return text.rsplit(MARKER + "\n", 1)[-1] if MARKER in text else ""

    def finish(self):
        self.send("quit")
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            self.proc.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.reader.join(timeout=5)
        self.err_reader.join(timeout=5)
        self.err.close()


class ReleaseWatch:
    """The servers' release lines (RELEASED) as they are logged, each with when it was seen, on
    the clock of the program's failed steps: the logs are read again every tenth of a second."""

    def __init__(self, sandbox):
        self.paths = [os.path.join(sandbox, n) for n in ("hubs.log", "fish.log", "voice.log")]
        self.offsets = {p: 0 for p in self.paths}
        self.partial = {p: "" for p in self.paths}
        self.releases = []
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def _read(self):
        for path in self.paths:
            try:
                with open(path) as f:
                    f.seek(self.offsets[path])
                    text = f.read()
                    self.offsets[path] = f.tell()
            except OSError:
                continue
            text = self.partial[path] + text
            lines = text.split("\n")
            self.partial[path] = lines.pop()
            now = time.monotonic()
            self.releases += [(now, l) for l in lines if RELEASED.match(l)]

    def _watch(self):
        while not self.stopping.wait(0.1):
            self._read()

    def stop(self):
        self.stopping.set()
        self.thread.join(timeout=5)
        self._read()
        return self.releases


def parse_dump(text):
    """{path: line} of a dump's shown objects (a repeated path gets #2, #3...)."""
    shown, stack = {}, []
    for line in text.splitlines():
        if not line.strip() or line.startswith("layout:"):
            continue
        depth = (len(line) - len(line.lstrip(" "))) // 2
        name = line.strip().split(" [", 1)[0]
        del stack[depth:]
        stack.append(name)
        path = "/" + "/".join(stack)
        key, n = path, 1
        while key in shown:
            n += 1
            key = f"{path}#{n}"
        shown[key] = line.strip()
    return shown


def checked_lines(shown, family):
    fam = family
    out = {}
    for path, line in shown.items():
        base = path.split("#", 1)[0]
        for f, what, pattern in CHECKED:
            if f in ("all", fam) and pattern.search(base):
                text = re.search(r'\[Text "((?:[^"\\]|\\.)*)"', line)
                out[path] = (what, text.group(1) if text else line)
                break
    return out


class Run:
    def __init__(self, road, kind=None, rule=None):
        self.road, self.kind, self.rule = road, kind, rule
        self.name = os.path.basename(road)[:-4]
        self.family = family_of(road)
        # Results.
        self.seconds = 0.0
        self.settled = ""
        self.failed_steps = []
        self.layout = []
        self.raw_keys = set()
        self.told = False  # a wait's deadline told the player (its notice logged)
        self.held_to_settle = False  # a held message of its kind went only at the settling
        self.released_late = False  # a held message of its kind went after a wait had given up
        self.kinds = []
        self.finished = False
        self.differs = []
        self.unstable = set()  # a plain run's checked objects that a second plain run shows otherwise

    def label(self):
        if self.kind is None:
            return f"{self.name} plain"
        return f"{self.name} | {kind_label(self.kind)} | {RULE_NAMES[self.rule]}"


def execute(run, args, plain=None):
    """Runs the road once; fills `run`. `plain`: the plain run, for a dropped message's checks."""
    folder = tempfile.mkdtemp(prefix=f"perturb-{run.name}-", dir=args.tmp)
    try:
        overlay = os.path.join(folder, "overlay")
        if run.kind is not None:
            write_overlay(run.road, run.kind, run.rule, overlay)
        sandbox = os.path.join(folder, "sandbox")
        up = subprocess.run([os.path.join(TOP, "scripts", "sandbox-up.sh"), "--build", args.build, "--folder", sandbox,
                             "--owner", str(os.getpid()), "--log-messages", "--overlay", overlay, run.road],
                            capture_output=True, text=True, timeout=120)
        if up.returncode != 0:
            raise SweepError(f"{run.label()}: the sandbox did not start: {up.stderr.strip()[-500:]}")
        values = {}
        for tok in shlex.split(up.stdout):
            k, _, v = tok.partition("=")
            values[k] = v
        try:
            _drive(run, args, plain, folder, sandbox, values)
        finally:
            subprocess.run([os.path.join(TOP, "scripts", "sandbox-up.sh"), "--stop", sandbox])
        if run.kind is None:
            run.kinds = _kinds_sent(run.road, sandbox)
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)


def _drive(run, args, plain, folder, sandbox, values):
    env = {k: v for k, v in os.environ.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
    env["XDG_CONFIG_HOME"] = os.path.join(folder, "config")
    argv = [os.path.join(args.build, "src", "app", "portal"), "--deployment", values["deployment"], "--data",
            os.path.join(folder, "data"), "--check-layout", "--look-pending",
            os.path.join(TOP, "scripts", "look-pending.txt")]
    if values.get("trust"):
        argv += ["--trust-certificate", values["trust"]]
    lines = road_lines(run.road)
    dumps = sum(1 for l in lines if l.split()[0] == "dump")
    start = time.monotonic()
    limit = (plain.seconds * 2 + 120 + wait_bounds(lines)) if plain else 600
    watch = ReleaseWatch(sandbox) if run.rule == "held" else None
    program = Program(argv, env, os.path.join(folder, "err.txt"))
    try:
        program.send(*lines, END)
        run.finished = program.await_end(start + limit)
        run.seconds = time.monotonic() - start
        # The settling: what the servers hold goes, then the settled dump.
        for fifo in ("hubs.in", "fish.in", "voice.in"):
            path = os.path.join(sandbox, fifo)
            if os.path.exists(path):
                fd = os.open(path, os.O_WRONLY | os.O_NONBLOCK)
                os.write(fd, b"settle\n")
                os.close(fd)
        program.send(f"wait {SETTLE_SECONDS}", "dump")
        n = dumps + 1
        program.await_dumps(n, time.monotonic() + SETTLE_SECONDS + 60)
        run.settled = program.last_dump()
        if run.rule == "held":
            run.held_to_settle = held_to_settle(run.kind, read_logs(sandbox))
            with program.cond:
                failed = list(program.failed)
            run.released_late = released_past_a_wait(run.kind, watch.stop(), failed)
        if plain is not None and judged_as_drop(run):
            # Until the deadline, dumped again while the run does not hold.
            deadline = start + max(plain.seconds, run.seconds) + DROP_DEADLINE_SECONDS
            while time.monotonic() + DROP_POLL_SECONDS < deadline:
                refresh_told(run, folder)
                if not dropped_differs(run, plain):
                    break
                program.send(f"wait {DROP_POLL_SECONDS}", "dump")
                n += 1
                if not program.await_dumps(n, time.monotonic() + DROP_POLL_SECONDS + 60):
                    break
                run.settled = program.last_dump()
    finally:
        program.finish()
        if watch is not None:
            watch.stop()
    out = "".join(program.out)
    with open(os.path.join(folder, "out.txt"), "w") as f:
        f.write(out)
    run.layout = sorted(set(l.strip() for l in out.splitlines() if l.startswith("layout:")))
    with open(os.path.join(folder, "err.txt")) as f:
        err = f.read()
    run.failed_steps = [l[len("portal: "):] for l in err.splitlines() if l.startswith("portal: ")
                        and not l.startswith("portal: check-layout:")]
    run.raw_keys = set(RAW_KEY.findall(err))
    run.told = bool(TOLD.search(err))


def _kinds_sent(road, sandbox):
    kinds = set()

    def lines(name):
        try:
            with open(os.path.join(sandbox, name)) as f:
                return f.read().splitlines()
        except OSError:
            return []

    for l in lines("hubs.log"):
        m = re.match(r"^message (\S+) (push|answer) (.+)$", l)
        if m:
            kinds.add(("hub", os.path.basename(m.group(1)), m.group(2), m.group(3)))
    for l in lines("fish.log"):
        m = re.match(r"^message fish (-?\d+)$", l)
        if m and int(m.group(1)) >= 0:
            kinds.add(("fish", int(m.group(1))))
    for l in lines("voice.log"):
        m = re.match(r"^message voice (\S+)$", l)
        if m:
            kinds.add(("voice", m.group(1)))
    for l in lines("sandbox.log"):
        m = re.match(r"^request (\S+) (\S+)$", l)
        if m:
            pattern = http_route_path(road, m.group(1), m.group(2))
            if pattern:
                kinds.add(("http", pattern))
    return sorted(kinds, key=lambda k: tuple(str(x) for x in k))


# ---- the checks ----

def money_differs(run, plain, passed=()):
    a = checked_lines(parse_dump(plain.settled), run.family)
    b = checked_lines(parse_dump(run.settled), run.family)
    out = []
    for path in sorted((set(a) | set(b)) - plain.unstable):
        if any(p.search(path.split("#", 1)[0]) for p in passed):
            continue
        if a.get(path, (None, None))[1] != b.get(path, (None, None))[1]:
            what = (a.get(path) or b.get(path))[0]
            was = a[path][1] if path in a else "not shown"
            now = b[path][1] if path in b else "not shown"
            out.append(f"{what} {path}: {was!s} -> {now!s}")
    return out


def waits_left(run, plain):
    before = {p for p, l in parse_dump(plain.settled).items() if WAIT.search(l)}
    return [p for p, l in parse_dump(run.settled).items() if WAIT.search(l) and p not in before]


def messages_shown(run, plain):
    before = set(parse_dump(plain.settled).items())
    return [p for p, l in parse_dump(run.settled).items()
            if MESSAGE.search(p.split("#")[0]) and not NOT_A_MESSAGE.search(p.split("#")[0]) and (p, l) not in before]


def dropped_differs(run, plain):
    out = []
    waits = waits_left(run, plain)
    if waits:
        out.append("a wait left showing: " + ", ".join(waits[:3]))
    # What a dropped message cannot leave as it was: the money and rounds the player is owed an
    # answer on. A conversation's line or a call that never arrives is not shown, and nothing tells
    # of it (the player waits on neither).
    money = [d for d in money_differs(run, plain, unasked_balances(run))
             if d.split(" ", 1)[0] in ("money", "round")]
    if money and not messages_shown(run, plain) and not run.told:
        out.append("neither the end state nor a message: " + "; ".join(money[:3]))
    return out


def refresh_told(run, folder):
    """Reads from the program's log so far whether a wait's deadline was told."""
    try:
        with open(os.path.join(folder, "err.txt")) as f:
            run.told = bool(TOLD.search(f.read()))
    except OSError:
        pass


def check(run, plain):
    out = []
    if judged_as_drop(run):
        out += dropped_differs(run, plain)
    else:
        out += money_differs(run, plain)[:4]
    new_layout = [l for l in run.layout if l not in plain.layout]
    if new_layout:
        out.append(f"{len(new_layout)} layout finding(s): {new_layout[0]}")
    raw = sorted(run.raw_keys - plain.raw_keys)
    if raw:
        out.append("raw phrase key(s) shown: " + ", ".join(raw[:5]))
    if out and run.failed_steps:
        out.append(f"first failed step: {run.failed_steps[0]}")
    if not run.finished:
        out.append("the road did not reach its end in time")
    run.differs = out


# ---- the sweep ----

def sample(runs, n, seed):
    """`n` runs spread over the roads, kinds and rules: each (road, rule) group in an order fixed by
    the seed, then taken a round at a time across the groups."""
    rng = random.Random(seed)
    groups = {}
    for r in runs:
        groups.setdefault((r.road, r.rule), []).append(r)
    keys = sorted(groups)
    rng.shuffle(keys)
    for k in keys:
        rng.shuffle(groups[k])
    out, depth = [], 0
    while len(out) < n and any(depth < len(groups[k]) for k in keys):
        for k in keys:
            if depth < len(groups[k]) and len(out) < n:
                out.append(groups[k][depth])
        depth += 1
    return out


def main():
    parser = argparse.ArgumentParser(description="The perturbation sweep over roads of the demo.")
    parser.add_argument("-j", type=int, default=max(1, (os.cpu_count() or 2) // 2), help="runs side by side")
    parser.add_argument("--sample", type=int, default=0, help="N perturbed runs spread over the kinds and rules")
    parser.add_argument("--seed", default="157")
    parser.add_argument("--build", default=os.path.join(TOP, "build", "release"))
    parser.add_argument("--keep", action="store_true", help="keep each run's folder")
    parser.add_argument("--tmp", default=None, help="where the runs' folders go")
    parser.add_argument("--list", action="store_true", help="list the kinds each road gets and stop")
    parser.add_argument("--only", default=None, help="only the runs whose line matches this pattern")
    parser.add_argument("--keep-going", action="store_true",
                        help="leave out a road whose plain run fails and sweep the others (the status is still 1)")
    parser.add_argument("roads", nargs="+")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    if args.tmp:
        os.makedirs(args.tmp, exist_ok=True)
    roads = [os.path.abspath(r) for r in args.roads]
    for r in roads:
        if not r.endswith(".txt") or not os.path.isfile(r):
            sys.exit(f"perturb: no road {r}")
    began = time.monotonic()
    pool = concurrent.futures.ThreadPoolExecutor(max_workers=args.j)

    plains = {r: Run(r) for r in roads}
    # Each road twice plain: what the two settled dumps show otherwise (a clock, a figure that
    # moves by itself) is not compared.
    again = {r: Run(r) for r in roads}
    broken = {}
    futures = {pool.submit(execute, p, args): p for p in list(plains.values()) + list(again.values())}
    for fut in concurrent.futures.as_completed(futures):
        p = futures[fut]
        try:
            fut.result()
        except SweepError as e:
            broken[p.road] = str(e)
            continue
        if not p.finished or p.failed_steps or p.layout:
            why = p.failed_steps[:1] or p.layout[:1] or ["did not reach its end"]
            broken[p.road] = f"{p.label()}: {why[0]}"
        else:
            print(f"{p.label()} | {len(p.kinds)} kinds | {p.seconds:.0f} s", flush=True)
    for b in broken.values():
        print(f"perturb: {b}", file=sys.stderr, flush=True)
    if broken and not args.keep_going:
        sys.exit("perturb: a plain run failed")
    for road in broken:
        del plains[road]
    for road, p in plains.items():
        a = checked_lines(parse_dump(p.settled), p.family)
        b = checked_lines(parse_dump(again[road].settled), p.family)
        p.unstable = {path for path in set(a) | set(b) if a.get(path) != b.get(path)}
        if p.unstable:
            print(f"{p.label()} | not compared, as two plain runs differ: {', '.join(sorted(p.unstable))}", flush=True)
    if args.list:
        for p in plains.values():
            for k in p.kinds:
                print(f"{p.name} | {kind_label(k)}")
        return

    runs = [Run(p.road, k, rule) for p in plains.values() for k in p.kinds for rule in RULES[k[0]]]
    if args.only:
        runs = [r for r in runs if re.search(args.only, r.label())]
    total = len(runs)
    if args.sample:
        runs = sample(runs, args.sample, args.seed)
    print(f"perturb: {len(roads)} road(s), {total} perturbed run(s) in all, {len(runs)} to run, -j {args.j}", flush=True)

    def one(run):
        execute(run, args, plains[run.road])
        check(run, plains[run.road])
        return run

    holding = 0
    lock = threading.Lock()
    futures = [pool.submit(one, r) for r in runs]
    for fut in concurrent.futures.as_completed(futures):
        run = fut.result()  # a SweepError here ends the sweep
        with lock:
            if not run.differs:
                holding += 1
            judged = (" (let go only at the settling: judged as dropped)" if run.held_to_settle else
                      " (let go after the road had waited past it: judged as dropped)" if run.released_late else "")
            print(f"{run.label()} | " + ("holds" if not run.differs else "; ".join(run.differs)) + judged, flush=True)
    pool.shutdown()
    by_family = {}
    for r in runs:
        held, count = by_family.get(r.family, (0, 0))
        by_family[r.family] = (held + (not r.differs), count + 1)
    for f, _ in FAMILIES:
        if f in by_family:
            print(f"perturb: {f}: {by_family[f][0]} of {by_family[f][1]} hold")
    print(f"perturb: {time.monotonic() - began:.0f} s", flush=True)
    print(f"perturbed runs: {holding} of {len(runs)} hold")
    if broken:
        sys.exit(1)


if __name__ == "__main__":
    main()
