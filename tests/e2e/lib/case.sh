# The opening of a windowed end-to-end case, sourced with the case's arguments: the game binary ($1)
# and a scratch folder ($2), emptied. Brings in the pointer library, names the data folder the
# case's game keeps its save in, and starts with no failure noted.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
source "$(dirname "${BASH_SOURCE[0]}")/pointer.sh"
data="$scratch/data"
fail=0
