# The argument checks of the shell scripts under tools/: sourced, not run.
#
#   cli_name=storm.sh                      # the name the script's refusals start with
#   cli_help() { cat <<'EOF' ... EOF; }    # the script's --help text: one line a flag or argument
#   cli_refuse "unknown option --frob"     # "storm.sh: unknown option --frob" and the hint, exit 2
#   cli_whole --jobs "$jobs"               # refuses a value that is not a whole number
#   cli_one_of mode "$mode" tour sweep     # refuses a word that is none of them, naming the near ones
#   cli_build "$build" apps/client/client  # refuses a folder that holds no such program
#
# A refusal names what was refused and exits 2 (a wrong flag, a missing or a bad value), so that a
# misspelt word never runs something else; the help exits 0.

# Prints "NAME: WHY" and the pointer to the help on standard error, and exits 2.
cli_refuse() {
  echo "${cli_name:-$(basename "$0")}: $1" >&2
  echo "${cli_name:-$(basename "$0")}: see $0 --help" >&2
  exit 2
}

# The words of $2... that lie close to $1 (difflib's ratio), comma-separated; nothing when none does.
cli_near() {
  python3 -c '
import difflib, sys
word, choices = sys.argv[1], sys.argv[2:]
near = difflib.get_close_matches(word, choices, n=5, cutoff=0.6)
if not near:
    near = [c for c in choices if word.lower() in c.lower() or c.lower() in word.lower()][:5]
print(", ".join(near))' "$@"
}

# Refuses VALUE ($2) of WHAT ($1) when it is not a whole number (digits only).
cli_whole() {
  case "$2" in
    '' | *[!0-9]*) cli_refuse "$1: not a whole number: '$2'" ;;
  esac
}

# Refuses the word $2 of WHAT ($1) when it is none of the words after it, naming the near ones.
cli_one_of() {
  local what=$1 word=$2 c
  shift 2
  for c in "$@"; do [ "$word" = "$c" ] && return 0; done
  local near
  near=$(cli_near "$word" "$@")
  cli_refuse "$what: unknown value '$word'${near:+ (did you mean: $near?)}; one of: $*"
}

# Refuses the build folder $1 when it holds no program $2 (a path inside it), naming the folders
# under build/ that do.
cli_build() {
  local build=$1 program=$2
  [ -x "$build/$program" ] && return 0
  local found=() d
  for d in build/*/; do
    d=${d%/}
    [ -x "$d/$program" ] && found+=("$d")
  done
  local why="no build in $build"
  [ -d "$build" ] && why="$build holds no $program (not built yet?)"
  if [ "${#found[@]}" -gt 0 ]; then
    cli_refuse "$why; the build folders that hold it: ${found[*]}"
  fi
  cli_refuse "$why; build first (make build, or cmake --build --preset dev)"
}
