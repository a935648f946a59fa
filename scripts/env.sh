# Build environment shared by the scripts (sourced).
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_SLOPPINESS="pch_defines,time_macros"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE=5G
JOBS="${JOBS:-$(nproc)}"
