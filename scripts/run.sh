#!/bin/sh
# Installs what is missing, builds the program and starts it.
set -e
cd "$(dirname "$0")/.."
# The cash book's calculator button starts the calculator.
sh scripts/install-deps.sh gnome-calculator
cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF
cmake --build build
exec build/bin/Bressomirel
