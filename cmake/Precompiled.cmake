# SPDX-FileCopyrightText: 2026 The Varneth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers: a target of several sources parses the standard library, Qt and
# GoogleTest once instead of once a source. Only g++ reads them; the tidy check compiles every
# source with its own includes alone, so a source that forgets an include still fails there.
set(VARNETH_PRECOMPILED_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
  <string> <string_view> <vector>)

# varneth_precompile(target [header...]): the standard headers above and the target's own.
function(varneth_precompile target)
  target_precompile_headers(${target} PRIVATE ${VARNETH_PRECOMPILED_STD} ${ARGN})
endfunction()

# ccache where it is installed: a build folder made anew (a second clone, a cleaned build)
# compiles again only what no earlier build compiled. Its precompiled headers are cached too
# when the headers are hashed as preprocessed and their defines and times not held against them.
find_program(VARNETH_CCACHE ccache)
if(VARNETH_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${VARNETH_CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
