# A category added to the table's rows reaches the C++: the enum gains it after the last row,
# the count grows, and the look's fields it names join the field table, each field once; the
# doll's layers come out as an enum and clip fields bound in their order.
#   cmake -DSOURCE=repo -DOUT=dir -P tests/look/category-list-follows-rows.cmake
cmake_minimum_required(VERSION 3.22)
include(${SOURCE}/cmake/CategoryList.cmake)

file(READ ${SOURCE}/src/look/categories.json text)
string(JSON rows LENGTH "${text}" categories)
string(JSON text SET "${text}" categories ${rows} [=[{
  "name": "Gloves", "chooser": "menu",
  "layers": [{"symbol": "Gloves", "item": "dataGl", "prefix": "gl", "count": 3}],
  "variants": "garment", "variant": "ccGlFNo", "menu": "MGloves", "buttons": "mgl", "title": "てぶくろ"}]=])
file(WRITE ${OUT}/categories.json "${text}")
kavela_category_list(${OUT}/categories.json ${SOURCE}/src/look/CategoryList.h.in ${OUT}/CategoryList.h)
file(READ ${OUT}/CategoryList.h made)

math(EXPR count "${rows} + 1")
foreach(expected "Effect2, Gloves }" "kCategoryCount = ${count};" "{\"dataGl\", &OutfitState::dataGl}"
                 "{\"ccGlFNo\", &OutfitState::ccGlFNo}" "{\"dataSEs\", &OutfitState::dataSEs}"
                 "HairF, HairBand };" "  Clip& hairBand;\n" "hairBand(*clips[20])")
  string(FIND "${made}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the category list made from the rows lacks ${expected}:\n${made}")
  endif()
endforeach()
# The three eye layers show one item field: it is named once.
string(REGEX MATCHALL "&OutfitState::dataEs}" eyes "${made}")
list(LENGTH eyes times)
if(NOT times EQUAL 1)
  message(FATAL_ERROR "the eyes' item field is in the field table ${times} times:\n${made}")
endif()
message(STATUS "a row added to the category table reaches the enum and the field table")
