#!/usr/bin/env bash
# The phrase keys a run of the program looked up without a text in some language, read from its
# log (the program logs each once: no phrase for the key "KEY" in LANGUAGES, followed by "; the
# key is shown" when no language has it). Prints them, one a line, and fails when there is any.
#
#   scripts/phrase-gaps.sh LOG
set -euo pipefail
[ -f "${1:-}" ] || { echo "usage: phrase-gaps.sh LOG" >&2; exit 2; }
gaps=$(sed -n 's/.*no phrase for the key "\([^"]*\)"\( in \)\{0,1\}\([^;]*\).*$/\1: no text in \3/p' "$1" | sort -u)
[ -z "$gaps" ] && exit 0
echo "phrase keys without a text:"
sed 's/^/  /' <<<"$gaps"
exit 1
