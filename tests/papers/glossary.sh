#!/usr/bin/env bash
# The glossaries of the README and of the manual page are what scripts/glossary.sh writes from
# data/glossary.tsv, the one table of the game's words; it prints the difference where not.
set -euo pipefail
bash "$1/scripts/glossary.sh" --check "$1"
echo "glossaries: ok"
