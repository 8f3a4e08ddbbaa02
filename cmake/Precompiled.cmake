# Precompiled headers: a target of several sources parses the standard library, Qt and
# GoogleTest once instead of once a source. Only g++ reads them; the tidy check compiles every
# source with its own includes alone, so a source that forgets an include still fails there.
set(VARNETH_PRECOMPILED_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
  <string> <string_view> <vector>)

# varneth_precompile(target [header...]): the standard headers above and the target's own.
function(varneth_precompile target)
  target_precompile_headers(${target} PRIVATE ${VARNETH_PRECOMPILED_STD} ${ARGN})
endfunction()
