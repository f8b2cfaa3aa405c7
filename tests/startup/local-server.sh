# Shared by the scripts that run the game against a local server; sourced, with SERVER (the
# jh_server binary) and SRC (the source tree) set.

# start_server DIR [SERVER_ARGS...]: starts the server on a free loopback port with its database
# and output in DIR; sets SERVER_PID and PORT, and ends the script when the server does not come up.
start_server() {
  local dir="$1"; shift
  : > "$dir/server.out"  # exists before the server's own redirect, which a busy machine may delay
  "$SERVER" --port 0 --db "$dir/server.db" "$@" > "$dir/server.out" 2>&1 &
  SERVER_PID=$!
  PORT=""
  for _ in $(seq 1 100); do
    PORT="$(sed -n 's/^jh_server listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$dir/server.out" | head -1)"
    [ -n "$PORT" ] && break
    sleep 0.05
  done
  [ -n "$PORT" ] || { echo "jh_server did not start: $(cat "$dir/server.out")"; exit 1; }
}

# write_settings FILE DATA_DIR: the example settings with the server at PORT and the data in DATA_DIR.
write_settings() {
  sed -e "s#\"domain\": *\"[^\"]*\"#\"domain\": \"http://127.0.0.1:$PORT\"#" \
      -e "s#\"data_folder\": *\"[^\"]*\"#\"data_folder\": \"$2\"#" \
      "$SRC/config/settings.example.json" > "$1"
}
