#!/usr/bin/env bash
# The perturbation sweep: each road once plain, then once for each kind of message it gets (a hub
# push or answer, an HTTP path, a fish code) with each timing rule put on every message of that
# kind: late by 1 s, held until the next message of its stream, sent twice, dropped (an HTTP answer:
# late and dropped). Every run ends by settling (what the servers still hold is let go, the dump
# 3 s later), and the settled dump is checked against the plain run's (scripts/perturb.py says
# what is compared). One line a run, then "perturbed runs: X of Y hold".
#
#   scripts/perturb.sh [-j N] [--sample N] [--seed S] [--build DIR] [--list] [--only PATTERN]
#                      [--keep-going] ROAD.txt...
#
# --build is the tree that holds the program and the sandbox (build/release by default). The exit
# status is 0 whatever the runs show; it is not 0 only when the sweep itself breaks (a plain run
# fails, a sandbox does not start).
set -euo pipefail
exec python3 "$(dirname "$0")/perturb.py" "$@"
