#!/bin/sh
# The game never touches a network. Two checks:
#   offline.sh symbols GAME          the program calls no socket, name lookup or network function itself
#   offline.sh play GAME ARGS...     the game plays in a network namespace with no interfaces (unshare -n);
#                                    skipped (exit 77) where this machine does not allow one
set -eu
mode=$1 game=$2
shift 2
case "$mode" in
symbols)
  # The dynamic symbols the program takes from libraries, by name.
  calls=$(nm -D --undefined-only "$game" | awk '{print $NF}' | sed 's/@.*//')
  network=$(printf '%s\n' "$calls" | grep -xE 'socket|socketpair|connect|bind|listen|accept4?|send(to|msg)?|recv(from|msg)?|getaddrinfo|getnameinfo|gethostbyname2?(_r)?|gethostbyaddr|res_n?query|curl_.*|SSL_.*|inet_.*' || true)
  if [ -n "$network" ]; then
    echo "the game calls network functions:" $network
    exit 1
  fi
  echo "the game calls none of the network functions ($(printf '%s\n' "$calls" | wc -l) library symbols checked)"
  ;;
play)
  if ! unshare -n true 2>/dev/null; then
    echo "skipped: this machine does not allow a network namespace (unshare -n)"
    exit 77
  fi
  # /proc/net follows the namespace: its interfaces, after the two heading lines.
  interfaces=$(unshare -n sh -c "tail -n +3 /proc/net/dev | cut -d: -f1 | tr -d ' '")
  [ "$interfaces" = lo ] || { echo "the namespace has more than loopback: $interfaces"; exit 1; }
  exec unshare -n "$game" "$@"
  ;;
*)
  echo "usage: offline.sh symbols|play GAME [ARGS...]" >&2
  exit 2
  ;;
esac
