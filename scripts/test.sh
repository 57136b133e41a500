#!/bin/sh
# Installs what is missing, builds everything and runs every test.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DBUILD_TESTING=ON -DWARNINGS_AS_ERRORS=ON -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1
cmake --build build-test
(cd build-test && QT_QPA_PLATFORM=offscreen LC_ALL=C ctest --output-on-failure -j"$(nproc)" --timeout 300)
sh scripts/check-data-kept.sh build-test
