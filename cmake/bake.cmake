# Resource baking: sources under resources/ become what the game loads, one Ninja step per source file,
# so that they bake in parallel and only what changed bakes again. Nothing baked is committed.

# Where baked resources land; the game and its tests look here (or beside the binary).
set(VELMORA_RES_DIR ${CMAKE_BINARY_DIR}/res)
# Intermediate files (rendered sprites, MIDI, WAV).
set(VELMORA_BAKE_DIR ${CMAKE_BINARY_DIR}/bake)
# The General MIDI font for scores (the timgm6mb font is GPL: never that one).
set(VELMORA_SOUND_FONT /usr/share/sounds/sf2/FluidR3_GM.sf2)
set(VELMORA_FONT_SOURCE /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)

# The baker program. A project that bakes with one built elsewhere sets VELMORA_BAKER to its path.
if(NOT DEFINED VELMORA_BAKER)
  set(VELMORA_BAKER $<TARGET_FILE:velmora_baker>)
  set(VELMORA_BAKER_DEPENDS velmora_baker)
else()
  set(VELMORA_BAKER_DEPENDS ${VELMORA_BAKER})
endif()

function(_velmora_need_program program package)
  find_program(_found_${program} ${program})
  if(NOT _found_${program})
    message(FATAL_ERROR "Baking resources needs ${program}: install the Debian package ${package} (tools/setup.sh does).")
  endif()
endfunction()

function(_velmora_baked file)
  set_property(GLOBAL APPEND PROPERTY VELMORA_BAKED_FILES ${file})
endfunction()

# velmora_atlas(NAME SVG...): each SVG rendered on its own, then packed into res/atlases/NAME-<n>.png
# and res/atlases/NAME.json. VELMORA_ATLAS_SCALE, when set, draws its pages at that many pixels to a
# logical pixel.
function(velmora_atlas name)
  set(records)
  set(scale_arg)
  set(scale_option)
  if(VELMORA_ATLAS_SCALE)
    set(scale_arg ${VELMORA_ATLAS_SCALE})
    set(scale_option --scale=${VELMORA_ATLAS_SCALE})
  endif()
  foreach(svg IN LISTS ARGN)
    get_filename_component(stem ${svg} NAME_WE)
    set(png ${VELMORA_BAKE_DIR}/art/${name}/${stem}.png)
    set(record ${VELMORA_BAKE_DIR}/art/${name}/${stem}.sprite)
    add_custom_command(
      OUTPUT ${png} ${record}
      COMMAND ${VELMORA_BAKER} svg ${svg} ${png} ${record} ${scale_arg}
      DEPENDS ${svg} ${VELMORA_BAKER_DEPENDS}
      COMMENT "Drawing ${name}/${stem}.svg"
      VERBATIM)
    list(APPEND records ${record})
  endforeach()
  set(index ${VELMORA_RES_DIR}/atlases/${name}.json)
  add_custom_command(
    OUTPUT ${index}
    COMMAND ${VELMORA_BAKER} atlas ${name} ${VELMORA_RES_DIR}/atlases ${scale_option} ${records}
    DEPENDS ${records} ${VELMORA_BAKER_DEPENDS}
    COMMENT "Packing atlas ${name}"
    VERBATIM)
  _velmora_baked(${index})
endfunction()

# velmora_picture(FOLDER SVG): a whole picture that the game reads pixel by pixel (a colouring page),
# rendered on its own at its SVG size to res/pictures/FOLDER/<name>.png, not packed into an atlas.
function(velmora_picture folder svg)
  get_filename_component(stem ${svg} NAME_WE)
  set(png ${VELMORA_RES_DIR}/pictures/${folder}/${stem}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_BAKE_DIR}/pictures/${folder}
    COMMAND ${VELMORA_BAKER} svg ${svg} ${png} ${VELMORA_BAKE_DIR}/pictures/${folder}/${stem}.sprite
    DEPENDS ${svg} ${VELMORA_BAKER_DEPENDS}
    COMMENT "Drawing picture ${folder}/${stem}.svg"
    VERBATIM)
  _velmora_baked(${png})
endfunction()

# velmora_window_icon(SVG): the window's own icon, res/pictures/icon/velmora.png, drawn at 128 pixels
# (task bars and window lists that do not read the desktop entry show it).
function(velmora_window_icon svg)
  _velmora_need_program(rsvg-convert librsvg2-bin)
  set(png ${VELMORA_RES_DIR}/pictures/icon/velmora.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMORA_RES_DIR}/pictures/icon
    COMMAND ${_found_rsvg-convert} -w 128 -h 128 -o ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Drawing the window icon"
    VERBATIM)
  _velmora_baked(${png})
endfunction()

# velmora_sound(SOURCE): an .abc score or .sox recipe to res/sounds/<name>.ogg.
function(velmora_sound source)
  get_filename_component(stem ${source} NAME_WE)
  set(ogg ${VELMORA_RES_DIR}/sounds/${stem}.ogg)
  add_custom_command(
    OUTPUT ${ogg}
    COMMAND ${VELMORA_BAKER} sound ${source} ${ogg} ${VELMORA_BAKE_DIR}/sound/${stem} ${VELMORA_SOUND_FONT}
    DEPENDS ${source} ${VELMORA_BAKER_DEPENDS}
    COMMENT "Baking sound ${stem}"
    VERBATIM)
  _velmora_baked(${ogg})
endfunction()

# velmora_data(SOURCE RELATIVE): a checked copy at res/RELATIVE.
function(velmora_data source relative)
  set(out ${VELMORA_RES_DIR}/${relative})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${VELMORA_BAKER} data ${source} ${out}
    DEPENDS ${source} ${VELMORA_BAKER_DEPENDS}
    COMMENT "Checking ${relative}"
    VERBATIM)
  _velmora_baked(${out})
endfunction()

# velmora_bake_all(SOURCE_DIR TARGET): finds every source under SOURCE_DIR (art/<atlas>/*.svg,
# pictures/<folder>/*.svg, sound/*.abc|*.sox, data/**, Localisation/**) and makes TARGET build them all. Sources are found per
# folder: adding a file or an atlas folder touches no list.
function(velmora_bake_all dir target)
  file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${dir}/art/*.svg)
  set(atlases)
  foreach(svg IN LISTS svgs)
    file(RELATIVE_PATH relative ${dir}/art ${svg})
    string(REPLACE "/" ";" parts ${relative})
    list(LENGTH parts depth)
    if(NOT depth EQUAL 2)
      message(FATAL_ERROR "${svg}: an SVG belongs directly in resources/art/<atlas>/")
    endif()
    list(GET parts 0 atlas)
    list(APPEND atlases ${atlas})
    list(APPEND atlas_${atlas} ${svg})
  endforeach()
  if(svgs)
    _velmora_need_program(rsvg-convert librsvg2-bin)
  endif()
  list(REMOVE_DUPLICATES atlases)
  foreach(atlas IN LISTS atlases)
    # An atlas folder may hold a file "bake_scale" with the density to draw it at (see velmora_atlas).
    set(VELMORA_ATLAS_SCALE)
    if(EXISTS ${dir}/art/${atlas}/bake_scale)
      file(STRINGS ${dir}/art/${atlas}/bake_scale VELMORA_ATLAS_SCALE LIMIT_COUNT 1)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/art/${atlas}/bake_scale)
    endif()
    velmora_atlas(${atlas} ${atlas_${atlas}})
  endforeach()

  file(GLOB pictures CONFIGURE_DEPENDS ${dir}/pictures/*/*.svg)
  foreach(svg IN LISTS pictures)
    get_filename_component(folder ${svg} DIRECTORY)
    get_filename_component(folder ${folder} NAME)
    velmora_picture(${folder} ${svg})
  endforeach()

  file(GLOB sounds CONFIGURE_DEPENDS ${dir}/sound/*.abc ${dir}/sound/*.sox)
  set(stems)
  foreach(sound IN LISTS sounds)
    get_filename_component(stem ${sound} NAME_WE)
    if(stem IN_LIST stems)
      message(FATAL_ERROR "${sound}: another sound source is also called ${stem}")
    endif()
    list(APPEND stems ${stem})
    if(sound MATCHES "\\.abc$")
      _velmora_need_program(abc2midi abcmidi)
      _velmora_need_program(fluidsynth fluidsynth)
      if(NOT EXISTS ${VELMORA_SOUND_FONT})
        message(FATAL_ERROR "Baking scores needs ${VELMORA_SOUND_FONT}: install fluid-soundfont-gm.")
      endif()
    endif()
    _velmora_need_program(sox sox)
    velmora_sound(${sound})
  endforeach()

  foreach(folder data Localisation "Languages List")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/${folder}/*)
    foreach(file IN LISTS files)
      get_filename_component(base ${file} NAME)
      if(base MATCHES "^\\.|~$|\\.swp$")
        continue()
      endif()
      file(RELATIVE_PATH relative ${dir} ${file})
      velmora_data(${file} ${relative})
    endforeach()
  endforeach()

  if(NOT EXISTS ${VELMORA_FONT_SOURCE})
    message(FATAL_ERROR "The game's font ${VELMORA_FONT_SOURCE} is missing: install fonts-comfortaa.")
  endif()
  set(font ${VELMORA_RES_DIR}/fonts/Comfortaa-Bold.ttf)
  add_custom_command(
    OUTPUT ${font}
    COMMAND ${CMAKE_COMMAND} -E copy ${VELMORA_FONT_SOURCE} ${font}
    DEPENDS ${VELMORA_FONT_SOURCE}
    COMMENT "Copying the font"
    VERBATIM)
  _velmora_baked(${font})

  get_property(baked GLOBAL PROPERTY VELMORA_BAKED_FILES)
  add_custom_target(${target} ALL DEPENDS ${baked})
endfunction()
