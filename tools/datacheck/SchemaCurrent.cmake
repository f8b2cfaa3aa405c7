# Fails when the committed table description differs from what `datacheck --schema` writes now.
# -DDATACHECK=<program> -DCOMMITTED=<tools/datagen/schema.json>
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND "${DATACHECK}" --schema RESULT_VARIABLE code OUTPUT_VARIABLE now)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "datacheck --schema failed with exit ${code}")
endif()
file(READ "${COMMITTED}" committed)
if(NOT now STREQUAL committed)
  message(FATAL_ERROR "${COMMITTED} is stale: write it again with `datacheck --schema > ${COMMITTED}`")
endif()
