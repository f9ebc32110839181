#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it into its home
# (VORLEN_HOME, by default ~/Vorlendario) with a desktop menu entry, and starts
# it from there. Installing again replaces the program and keeps the diaries.
set -euo pipefail
casa="$(realpath -m "${VORLEN_HOME:-$HOME/Vorlendario}")"
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target Vorlendario ZelmoUninstaller
cmake --install build --prefix "$casa"
# The menu entry where the desktop looks for the user's own programs.
menu="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$menu"
cp "$casa/share/applications/vorlendario.desktop" "$menu/"
exec "$casa/Vorlendario"
