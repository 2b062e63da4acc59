#!/usr/bin/env bash
# Fails where a folder of the game includes one above it, so that dependencies point one way: a theme, the
# families, the kits, the machine, the layers, the services, the platform. The scenes stand beside the
# themes and use the machine; no theme or scene includes another. Usage: include-direction.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
grep -rHE '^\s*#\s*include\s*"' --include='*.h' --include='*.cpp' app platform | awk '
    function level(path) {
        if (path ~ /^app\/(theme[0-9]+|scenes)\//) return 0
        if (path ~ /^app\/machine\/families\//) return 1
        if (path ~ /^app\/machine\/kits\//) return 2
        if (path ~ /^app\/machine\//) return 3
        if (path ~ /^app\/layer\//) return 4
        if (path ~ /^app\/publicdata\//) return 5
        if (path ~ /^platform\//) return 6
        return -1
    }
    function top(path, part) { split(path, part, "/"); return part[2] }
    {
        file = $0; sub(/:.*/, "", file)
        used = $0; sub(/^[^"]*"/, "", used); sub(/".*/, "", used)
        from = level(file); to = level(used)
        if (from < 0 || to < 0) next
        back = to < from || (to == 0 && top(file) != top(used))
        # The scenes play the machine and know nothing of what the themes are built from.
        if (back || (top(file) == "scenes" && (to == 1 || to == 2))) { print file " includes " used; bad = 1 }
    }
    END { exit bad }'
