#!/usr/bin/env python3
"""Fails when a file under src/ includes from a folder above its own layer.

Every folder under src/ belongs to one unit (the longest prefix below that matches it); a unit
may include only itself and the units its rule lists. Includes are the quoted ones with a path
("platform/engine/core/Engine.h"); system headers and same-folder includes are not looked at.

    scripts/check-layers.py [ROOT]     (ROOT defaults to the repository)

Exit status 1 and one line per offending include when the layering is broken.
"""
import os
import re
import sys

ENGINE = "platform/engine/"
NET = "net/"
CORE_HELPERS = "core/"          # the top-level files of src/core only (see unit_of)
PLATFORM_OTHER = "platform/"    # every platform library outside the engine

# unit: the units it may include besides itself. A unit name is a folder below src/, except
# CORE_HELPERS, which names only the files directly in src/core/.
LOWER_PLATFORM = [ENGINE + r for r in ("core", "device", "assets", "ui", "animation", "physics", "audio")] + [PLATFORM_OTHER]
GAME_SERVICES = LOWER_PLATFORM + [CORE_HELPERS, "core/appcore", "core/social", NET + "records", NET + "config",
                                  NET + "rest", NET + "hubs", "lobby", "account", "payments", "voice"]
RULES = {
    ENGINE + "core": [],
    ENGINE + "device": [ENGINE + "core"],
    ENGINE + "assets": [ENGINE + "core"],
    ENGINE + "ui": [ENGINE + "core", ENGINE + "assets"],
    ENGINE + "animation": [ENGINE + "core", ENGINE + "assets", ENGINE + "ui"],
    ENGINE + "physics": [ENGINE + "core", ENGINE + "assets", ENGINE + "ui", ENGINE + "animation"],
    ENGINE + "audio": [ENGINE + "core", ENGINE + "assets"],
    # The other platform libraries build on the engine and on one another, never on the portal.
    PLATFORM_OTHER: LOWER_PLATFORM,
    # The drawn front end reads the engine's user-interface tree (and the loaded bundles' pictures);
    # nothing above the ui layer, so that it cannot change what the engine does.
    "platform/render": [ENGINE + r for r in ("core", "device", "assets", "ui")] + [PLATFORM_OTHER],
    CORE_HELPERS: LOWER_PLATFORM,
    NET + "records": LOWER_PLATFORM + [CORE_HELPERS],
    NET + "config": LOWER_PLATFORM + [CORE_HELPERS, NET + "records"],
    NET + "rest": LOWER_PLATFORM + [CORE_HELPERS, NET + "records", NET + "config"],
    NET + "hubs": LOWER_PLATFORM + [CORE_HELPERS, NET + "records", NET + "config", NET + "rest"],
    "core/social": LOWER_PLATFORM + [CORE_HELPERS, NET + "records", NET + "config", NET + "rest", NET + "hubs"],
    "core/appcore": LOWER_PLATFORM + [CORE_HELPERS, "core/social", NET + "records", NET + "config", NET + "rest",
                                      NET + "hubs"],
    "lobby": LOWER_PLATFORM + [CORE_HELPERS, "core/appcore", "core/social", NET + "records", NET + "config",
                               NET + "rest", NET + "hubs"],
    "voice": LOWER_PLATFORM,
    # The voice-chat manager sits above app core: it reads the account and the configuration,
    # installs the lobby's hook and drives the voice client.
    "voice/chat": LOWER_PLATFORM + [CORE_HELPERS, "core/appcore", "core/social", NET + "records", NET + "config",
                                    NET + "rest", NET + "hubs", "lobby", "voice"],
    # The chat window over the manager.
    "voice/ui": LOWER_PLATFORM + [CORE_HELPERS, "core/appcore", "core/social", NET + "records", NET + "config",
                                  NET + "rest", NET + "hubs", "lobby", "voice", "voice/chat"],
    "audio_processing": LOWER_PLATFORM,
    "app": None,  # the program wires everything
}
# Game subsystems: each first-level folder of one is a unit ("tables/casino_a"); it may use the
# services below the games and its own subsystem's framework folder, never a sibling's folder.
GAME_FRAMEWORKS = {
    "tables": "tables/framework",
    "minigames": "minigames/frame",
    "slots": "slots/engine",
    "fish_a": None,
    "fish_b": None,
    "account": None,
    "payments": None,
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit_of(rel):
    """The unit of a path below src/ (a file or an included header), or None if outside all."""
    folder = os.path.dirname(rel)
    if folder == "core":
        return CORE_HELPERS
    parts = folder.split("/")
    if parts[0] in GAME_FRAMEWORKS and parts[0] not in RULES:
        if parts[0] in ("fish_a", "fish_b", "account", "payments") or len(parts) < 2:
            return parts[0]
        return parts[0] + "/" + parts[1]
    best = None
    for unit in RULES:
        u = unit.rstrip("/")
        if unit == CORE_HELPERS:
            continue
        if folder == u or folder.startswith(u + "/"):
            if best is None or len(u) > len(best.rstrip("/")):
                best = unit
    return best


def allowed(unit):
    if unit in RULES:
        return RULES[unit]
    top = unit.split("/")[0]
    framework = GAME_FRAMEWORKS.get(top)
    extra = [framework] if framework and unit != framework else []
    return GAME_SERVICES + extra


def check(root):
    src = os.path.join(root, "src")
    problems = []
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp", ".inc")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src)
            unit = unit_of(rel)
            if unit is None:
                problems.append(f"{rel}: folder has no layering rule (add one to scripts/check-layers.py)")
                continue
            ok = allowed(unit)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for line_no, target in ((text.count("\n", 0, m.start()) + 1, m.group(1)) for m in INCLUDE.finditer(text)):
                if "/" not in target:
                    continue  # same folder
                if not os.path.exists(os.path.join(src, target)):
                    if target.startswith(("sandbox/", "tests/")):
                        problems.append(f"src/{rel}:{line_no}: includes test infrastructure \"{target}\"")
                    continue  # generated or third-party header
                target_unit = unit_of(target)
                if ok is None or target_unit == unit:
                    continue
                if target_unit not in ok:
                    problems.append(f"src/{rel}:{line_no}: {unit} may not include \"{target}\" ({target_unit})")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"check-layers: {len(problems)} include(s) break the layering", file=sys.stderr)
        return 1
    print("check-layers: every include runs downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
