#!/usr/bin/env bash
# Runs a command in a network namespace of its own, where only loopback exists, with
# FISHING_ONLY_LOOPBACK=1 in its environment. Exits 77 (CTest: skipped) when this machine does not allow
# a new network namespace.
#   without_network.sh COMMAND [ARGS...]
set -uo pipefail

if ! unshare -n true 2>/dev/null; then
  echo "SKIP: 'unshare -n' is not permitted here (it needs root or user namespaces); the no-network test did not run"
  exit 77
fi
FISHING_ONLY_LOOPBACK=1 exec unshare -n "$@"
