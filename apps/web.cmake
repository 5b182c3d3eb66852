# The page: pounce.js and pounce.wasm, with the font in pounce.data. scripts/build-web.sh puts
# them beside the page's own files in dist/.
set(POUNCE_WEB_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
    "The font file the page ships (a subset of the game's font)")

add_executable(pounce_web
  pounce/shipped_game.cpp
  pounce/played_world.cpp
  pounce/desktop/frame_presenter.cpp
  pounce/desktop/frame_shake.cpp
  pounce/desktop/uncovered.cpp
  pounce/desktop/window.cpp
  pounce/web/web_app.cpp
  pounce/web/web_main.cpp
)
target_link_libraries(pounce_web PRIVATE pounce_content pounce_engine_web pounce_engine_gl)
set_target_properties(pounce_web PROPERTIES OUTPUT_NAME pounce SUFFIX .js)
# Emscripten's own SDL is SDL 1 in JavaScript: ours, built from Debian's SDL2, is linked instead.
target_link_options(pounce_web PRIVATE
  -sUSE_SDL=0
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_pounce_back,_pounce_where,_pounce_frame_ms,_pounce_renderers_agree,_pounce_hidden
  -sEXPORTED_RUNTIME_METHODS=ccall
  # SDL2's Emscripten audio and timers call these library functions from their inline JavaScript.
  # (Named in a file: a '$' on the command line does not survive the build tool.)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/pounce/web/library_funcs.json
  "SHELL:--preload-file ${POUNCE_WEB_FONT}@/fonts/pounce.ttf"
)
set_property(TARGET pounce_web APPEND PROPERTY LINK_DEPENDS "${POUNCE_WEB_FONT}")
# The download is the page's first cost on a phone. The game's logic, the catch log and the scenes'
# building run a few times a play, so they are built for size (a fifth less code); the engine,
# which draws every frame, and the pictures and sounds made before the first frame stay at -O3
# (the content at -Os throughout would make the first frame 1.4 times later).
target_compile_options(pounce_game PRIVATE -Os)
target_compile_options(pounce_catch_log PRIVATE -Os)
target_compile_options(pounce_session PRIVATE -Os)
get_target_property(content_sources pounce_content SOURCES)
list(FILTER content_sources EXCLUDE REGEX "^(pictures|sound)/|^/")
list(TRANSFORM content_sources PREPEND ${PROJECT_SOURCE_DIR}/content/)
set_source_files_properties(${content_sources} DIRECTORY ${PROJECT_SOURCE_DIR}/content PROPERTIES COMPILE_OPTIONS -Os)
