# A named check on the headless runner's state JSON that counts a failure in
# $failed and goes on, so one run of a test script reports every check. Sourced.
failed=0

# expect WHAT PYTHON_CONDITION STATE.json: the condition over the state `s`.
expect() {
  if python3 -c "import json, sys; s = json.load(open(sys.argv[1])); sys.exit(0 if ($2) else 1)" "$3"; then
    echo "ok: $1"
  else
    echo "FAILED: $1 ($(head -c 600 "$3"))"
    failed=1
  fi
}
