# Run with cmake -P: BAKER (the baker program), SOURCE (the repository), WORK (a scratch folder).
# Bakes a small resource tree with Ninja and checks what each change makes it do again.

function(svg file colour)
  file(WRITE ${file} "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'><rect width='40' height='30' fill='${colour}'/></svg>\n")
endfunction()

# Builds and returns Ninja's verbose output in `out`; `expect` is 0 for success or 1 for failure.
function(build expect out)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build -- -v RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
  if((expect EQUAL 0 AND NOT rc EQUAL 0) OR (expect EQUAL 1 AND rc EQUAL 0))
    message(FATAL_ERROR "build returned ${rc}, expected ${expect}:\n${o}\n${e}")
  endif()
  set(${out} "${o}${e}" PARENT_SCOPE)
endfunction()

# How many times the baker drew `name`.svg in `log`.
function(draws log name out)
  string(REGEX MATCHALL "velmora_baker svg [^ ]*/${name}\\.svg" found "${log}")
  list(LENGTH found n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()

function(expect_draws log name count)
  draws("${log}" ${name} n)
  if(NOT n EQUAL count)
    message(FATAL_ERROR "expected ${count} drawing(s) of ${name}.svg, saw ${n}:\n${log}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
set(res ${WORK}/resources)
file(MAKE_DIRECTORY ${res}/art/icons ${res}/data)
svg(${res}/art/icons/apple.svg "#FF9CC8")
svg(${res}/art/icons/pear.svg "#8BEBB4")
file(WRITE ${res}/data/table.json "{\"ok\": true}\n")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/fixture -B ${WORK}/build -G Ninja
                        -DVELMORA_BAKER=${BAKER} -DVELMORA_SOURCE=${SOURCE} -DFIXTURE_RESOURCES=${res}
                RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE e)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configure failed:\n${o}\n${e}")
endif()

build(0 log)
expect_draws("${log}" apple 1)
expect_draws("${log}" pear 1)
foreach(f atlases/icons.json atlases/icons-0.png data/table.json fonts/Comfortaa-Bold.ttf)
  if(NOT EXISTS ${WORK}/build/res/${f})
    message(FATAL_ERROR "res/${f} was not baked")
  endif()
endforeach()

build(0 log)
if(NOT log MATCHES "no work to do")
  message(FATAL_ERROR "a second build did work:\n${log}")
endif()

# Ninja compares times: wait past the file system's clock step before touching.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
file(TOUCH ${res}/art/icons/pear.svg)
build(0 log)
expect_draws("${log}" apple 0)
expect_draws("${log}" pear 1)
if(NOT log MATCHES "velmora_baker atlas icons")
  message(FATAL_ERROR "the atlas was not packed again:\n${log}")
endif()

# A new file is found with no list to edit, and only it is drawn.
svg(${res}/art/icons/plum.svg "#BE9BFF")
build(0 log)
expect_draws("${log}" plum 1)
expect_draws("${log}" apple 0)
expect_draws("${log}" pear 0)
file(READ ${WORK}/build/res/atlases/icons.json index)
if(NOT index MATCHES "\"plum\":")
  message(FATAL_ERROR "the atlas index lacks the new sprite:\n${index}")
endif()

# A bad source fails the build, naming it.
file(WRITE ${res}/art/icons/bad.svg "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><filter><feDropShadow/></filter></svg>\n")
build(1 log)
if(NOT log MATCHES "icons/bad\\.svg: uses feDropShadow")
  message(FATAL_ERROR "the failure does not name bad.svg:\n${log}")
endif()
message(STATUS "incremental baking behaves")
