# Runs datacheck on copies of the shipped tables, each with one fault put in, and requires a failed
# check whose first line names the fault and its place.
# -DDATACHECK=<program> -DRESOURCES=<shipped Resources folder> -DWORK=<scratch folder>
cmake_minimum_required(VERSION 3.20)

# Each case: table, text to replace, its replacement ("" keeps only the header), first line.
set(cases
  "Item|10001,金创药,恢复单体生命值一百点。,0,1,0,0,|10001,金创药,恢复单体生命值一百点。,0,1,0,-1,|Item line 2, column 7 (SellPrice): expected sale price of at least 0, found -1"
  "Area|110,后山树林,1,0,1,|110,后山树林,1,0,-1,|Area line 2, column 5 (EnterLevel): expected entry level of at least 0, found -1"
  "Menpai|2,武当派|2,武当派,x|Menpai line 3, column 3: expected 2 cells as the header names, found 3"
  "Item|||Item: the table has no rows (only a header, or nothing)"
  "Area|AreaId,AreaName|areaId,AreaName|Area line 1, column 1 (AreaId): expected header column \"AreaId\", found \"areaId\"")

set(csv "${WORK}/Datas/Csv")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 table)
  list(GET parts 1 from)
  list(GET parts 2 to)
  list(GET parts 3 expected)
  file(REMOVE_RECURSE "${WORK}")
  file(COPY "${RESOURCES}/Datas/Csv/" DESTINATION "${csv}")
  file(READ "${csv}/${table}.csv" text)
  if(from STREQUAL "")
    string(FIND "${text}" "\n" end)
    string(SUBSTRING "${text}" 0 ${end} text)
    string(APPEND text "\n")
  else()
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "case \"${expected}\": \"${from}\" is not in the shipped ${table} table")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
  endif()
  file(WRITE "${csv}/${table}.csv" "${text}")
  execute_process(COMMAND "${DATACHECK}" "${WORK}" RESULT_VARIABLE code OUTPUT_VARIABLE out)
  string(FIND "${out}" "\n" end)
  string(SUBSTRING "${out}" 0 ${end} first)
  if(code EQUAL 0 OR NOT first STREQUAL expected)
    message(FATAL_ERROR "case \"${expected}\": exit ${code}, report:\n${out}")
  endif()
  message(STATUS "refused as expected: ${first}")
endforeach()
file(REMOVE_RECURSE "${WORK}")
