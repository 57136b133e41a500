#!/bin/sh
# Installs what is missing, builds the program and its delivered database, and starts it.
set -e
cd "$(dirname "$0")/.."
# The cash book's calculator button starts the calculator.
sh scripts/install-deps.sh gnome-calculator
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
# Only what it starts: the benchmarks and the tests are left to the test command.
cmake --build build --target Bressomirel delivered_db
exec build/bin/Bressomirel
