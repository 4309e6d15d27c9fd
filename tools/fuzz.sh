#!/usr/bin/env bash
# Builds the fuzz targets of the text decoders with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, straight from their sources, and runs each for a short bounded
# time. Fails when a target crashes or finds a fault. FUZZ_SECONDS sets the time per target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
out=build/fuzz
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc)
text_sources=(src/platform/text/Json.cpp src/platform/text/Numbers.cpp src/platform/text/Strings.cpp)

build() {  # name, target source
  clang++ "${flags[@]}" "$2" "${text_sources[@]}" -o "$out/$1"
}

seed() {  # corpus folder, seed texts...
  local dir="$1" i=0
  shift
  mkdir -p "$dir"
  for text in "$@"; do
    printf '%s' "$text" >"$dir/seed-$i"
    i=$((i + 1))
  done
}

build json-fuzz tests/fuzz/JsonFuzz.cpp
build numbers-fuzz tests/fuzz/NumbersFuzz.cpp
clang++ "${flags[@]}" tests/fuzz/AppLogFuzz.cpp src/foundation/web/AppLogRecord.cpp src/foundation/web/CacheFileName.cpp \
  src/foundation/web/HttpDate.cpp src/foundation/DateTime.cpp src/platform/time/Calendar.cpp src/platform/text/Base64.cpp "${text_sources[@]}" \
  -o "$out/applog-fuzz"
clang++ "${flags[@]}" tests/fuzz/ConversionFuzz.cpp src/services/analytics/ConversionPayload.cpp \
  src/platform/text/LetterCase.cpp "${text_sources[@]}" -o "$out/conversion-fuzz"
clang++ "${flags[@]}" tests/fuzz/ThresholdFuzz.cpp src/services/analytics/revenue/RevenueThresholds.cpp \
  "${text_sources[@]}" -o "$out/threshold-fuzz"
clang++ "${flags[@]}" tests/fuzz/PolicyFuzz.cpp src/ads/core/policy/ConditionTexts.cpp \
  src/ads/core/policy/ConditionRecords.cpp src/ads/core/policy/PlacementRules.cpp "${text_sources[@]}" -o "$out/policy-fuzz"
clang++ "${flags[@]}" -DFMT_HEADER_ONLY tests/fuzz/RemoteSectionsFuzz.cpp src/services/remote_config/SectionReaders.cpp \
  src/services/remote_config/RemoteValues.cpp src/platform/text/LetterCase.cpp "${text_sources[@]}" -o "$out/remote-fuzz"
clang++ "${flags[@]}" tests/fuzz/PluginPayloadFuzz.cpp src/ads/core/receiver/PluginPayloads.cpp \
  src/platform/text/LetterCase.cpp "${text_sources[@]}" -o "$out/payload-fuzz"
clang++ "${flags[@]}" tests/fuzz/RemoteValuesFuzz.cpp src/services/remote_config/RemoteValues.cpp \
  src/platform/text/LetterCase.cpp "${text_sources[@]}" -lfmt -o "$out/remotevalues-fuzz"
clang++ "${flags[@]}" tests/fuzz/AdmobEntriesFuzz.cpp src/ads/core/contract/PlacementEntry.cpp \
  src/ads/core/contract/AdECPMs.cpp src/ads/admob/setup/AdmobRemoteValues.cpp "${text_sources[@]}" -o "$out/admobentries-fuzz"
clang++ "${flags[@]}" tests/fuzz/AdmobBannerEntriesFuzz.cpp src/ads/core/contract/PlacementEntry.cpp \
  src/ads/core/contract/AdECPMs.cpp "${text_sources[@]}" -o "$out/admobbanner-fuzz"
clang++ "${flags[@]}" tests/fuzz/InGameListsFuzz.cpp src/ads/ingame/billboard/BillboardLists.cpp \
  src/ads/ingame/audio/AudioRules.cpp "${text_sources[@]}" -o "$out/ingamelists-fuzz"
seed "$out/corpus-json" '{"a":[1,2.5,"x",null,true],"b":{"c":-1}}' '[{"level":3,"typeAd":"Reward"}]' '"\u00e9\ud83d\ude00"'
seed "$out/corpus-numbers" '42' '-2147483648' '0.8' '1e-7' '+3.5E+2' 'Infinity' ' 12 '
seed "$out/corpus-applog" '1893499200000;s;0;s;http://sandbox.test/log/login?gameid=0;s;{"country":"us"}' \
  'Tue, 01 Jan 2030 12:00:00 GMT' 'http://sandbox.test/promo/a.png' '12;s;x;s;u;s;{"a":";s;"}'
seed "$out/corpus-policy" 'cir:8,18#re:0,10' '1,10,2;11,99,1' '1;5;cir:20#re:0&6;999;cir:3#re:0,10' '-1,2,5,90,90,240' \
  '1,3,60,2;abcd;4,9,30,1' '{"1,3;10,12":{"dtShow":60,"dCall":2},"5,2":{}}' \
  '[{"start":1,"end":5,"delta":30000,"full":"cir:\"20"}]' '{"full_a,full_b":{"flag":0,"lv":"5"},"cl_x":3}'

seed "$out/corpus-conversion" '{"media_source":"Facebook Ads","campaign":"US_Test Camp","af_status":"Non-organic"}' \
  '{"media_source":null,"is_first_launch":true,"n":3.5}' '{"campaign":"\u00e9\"x"}' '[]'
seed "$out/corpus-remote" '{"default":{"fullTotalOfday":10,"step_show_full":"cir:3#re:0","special_con":{"type":1}},"vn":{"x":1}}' \
  '{"cf_full":{"a":{"list":"x;y"},"b":{"idx_high_priority":2,"list":"z"}},"cf_immersive":{}}' \
  '{"admob":{"cf_banner_collapse":"b","cf_full_img":"i"},"iron":{"cf_gift":null}}' '{"default":{"cf_banner":null,"cf_full":"1;2"}}'
seed "$out/corpus-remotevalues" '{"ver":2,"games":[{"name":"A","pkg":"com.x.a","icon":"i,j","ad_h":null}]}' \
  '{"status":"1","version":25.5,"link":"https://u.t/x"}' '{"id":3,"games":[{"isStatic":true}]}' '[1]' '{"a":"\u00e9"}'
seed "$out/corpus-admobentries" 'full_default;full_win,2,ca-app-pub-1/2;ca-app-pub-1/3#nt_x,-1,' 'a;bb;ccc,x,id-aaaa;;id-aaaa' \
  '1,0,12' '30,105,70,2,10,0' '6;5;0;2' '8;8;7' ',,,'
seed "$out/corpus-admobbanner" 'banner_default;bn_win,1,ca-app-pub-1/10;ca-app-pub-1/11#bn_win,-1,ca-app-pub-1/12;ca-app-pub-1/10' \
  'cl_default;cl_home,0,id-aaaa;id-bbbb#cl_home,x,id-cccc' 'rect_splash,2,;;id-rrrr;id-rrrr' 'bn;bnx;bnx,3,id-zzzzzz'
seed "$out/corpus-payload" '1;unit;pkg.AdMobAdapter' '0;unit' 'unit;cls;1;USD;2500000000' 'u;c;3;EUR;x' '' ';;;;' \
  $'CP\xc3\xa9;\xff' '3'
seed "$out/corpus-ingamelists" '0,1,2,3,4' ' 3, +1,,x,-2,99999999999' 'http://sandbox.test/a.png,http://sandbox.test/b.png;https://x.test#;#a;b;c' \
  'id-a;id-b#id-c#' '1,0,1' ',,,' '#'
seed "$out/corpus-threshold" '1000,40,10' '470,660,920,1350,2340' ',,5,x,7' '2147483648,1,1'

for target in json-fuzz numbers-fuzz applog-fuzz policy-fuzz conversion-fuzz threshold-fuzz remotevalues-fuzz remote-fuzz admobentries-fuzz admobbanner-fuzz payload-fuzz ingamelists-fuzz; do
  corpus="$out/corpus-${target%-fuzz}"
  echo "fuzz: $target for ${seconds}s"
  "$out/$target" -max_total_time="$seconds" -print_final_stats=0 "$corpus" 2>"$out/$target.log" || {
    tail -n 40 "$out/$target.log"
    echo "fuzz: $target failed" >&2
    exit 1
  }
  grep -E '^Done [0-9]+ runs' "$out/$target.log" | tail -n 1 || true
done
echo "fuzz: clean"
