#!/usr/bin/env bash
# Load on the exchange server as a school meets it; a measurement, not a test.
#   exchangeserver/loadtest.sh SERVER-PROGRAM [--db URL]
# 1. 100 concurrent clients browse categories and document lists for 30 s each (ab),
# 2. 20 concurrent 50 MB uploads; the server's peak memory is read from /proc.
# Needs ab (apache2-utils) and curl.
set -euo pipefail
server="$1"; shift
data="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT

code="$("$server" code add --data "$data" "$@")"
"$server" serve --data "$data" --listen 127.0.0.1:0 --max-upload 60 "$@" >"$data/out" 2>&1 &
pid=$!
for _ in $(seq 50); do grep -q Port "$data/out" 2>/dev/null && break; sleep 0.1; done
port="$(sed -n 's/Port \([0-9]*\)/\1/p' "$data/out")"
url="http://127.0.0.1:$port/"

post() { curl -s -F "aktion=$1" "${@:2}" -F benutzer=LW5-1 -F lwdversion=5.0 -F "zugangscode=$code" "$url"; }
# 200 categories with 5 documents' worth of index entries is what a school collects.
for i in $(seq 20); do post createkateg -F "kategname=Fach $i" -F oberkateg=-1 >/dev/null; done
for i in $(seq 21 200); do post createkateg -F "kategname=Thema $i" -F "oberkateg=$(( (i % 20) + 1 ))" >/dev/null; done

body() { # a multipart body for ab
  local b=LWLOADBOUNDARY
  { for kv in "$@"; do
      printf -- '--%s\r\nContent-Disposition: form-data; name="%s"\r\n\r\n%s\r\n' "$b" "${kv%%=*}" "${kv#*=}"
    done
    printf -- '--%s\r\nContent-Disposition: form-data; name="zugangscode"\r\n\r\n%s\r\n--%s--\r\n' "$b" "$code" "$b"
  } >"$data/body-$1"
}
body aktion=getkateg
body aktion=getlwdliste kategliste=1,21,41,61,81 klasse=0 schulart=0
for b in "$data"/body-*; do
  echo "== ab -c 100 -t 30: $(basename "$b")"
  ab -q -k -c 100 -t 30 -n 10000000 -p "$b" -T "multipart/form-data; boundary=LWLOADBOUNDARY" "$url" \
    | grep -E "Requests per second|Failed requests|Non-2xx|  50%|  99%|100%"
done

echo "== 20 concurrent 50 MB uploads"
head -c $((50 * 1024 * 1024)) /dev/urandom >"$data/big.lwd"
for i in $(seq 20); do
  post lwdhochladen -F titel=Gross -F klasse=5 -F schulart=4 -F kateg=1 -F "lwddatei=@$data/big.lwd" >/dev/null &
done
wait $(jobs -p | grep -v "^$pid$") 2>/dev/null || true
grep -E "VmHWM|VmRSS" "/proc/$pid/status"
