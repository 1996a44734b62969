# The core library and the fuzzers' instrumented core are compiled in batches: each
# batch is one compiler run over several sources, so the headers they share are read
# once per batch instead of once per file. On a two-core machine that is the largest
# single saving of a fresh build. A batch stays small, so touching one file recompiles
# only a few of its neighbours. -DLERNWERK_UNITY_BUILD=OFF compiles every file alone,
# which shows a file that leans on what a neighbour in its batch included.
option(LERNWERK_UNITY_BUILD "Compile the core libraries in batches of sources" ON)
set(LERNWERK_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a batched library")

function(lernwerk_unity_build target)
  if(LERNWERK_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON
      UNITY_BUILD_MODE BATCH
      UNITY_BUILD_BATCH_SIZE ${LERNWERK_UNITY_BATCH_SIZE})
  endif()
endfunction()
