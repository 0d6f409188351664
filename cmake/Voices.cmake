# The umpire's calls are spoken by espeak-ng at build time into
# <build>/share/baseline/voices/<Member>.wav. The sound component looks in
# ../share/baseline/voices from the folder of the running executable, which
# holds for every program of the build (app/, tests/, bench/) and for an
# installed prefix (bin/baseline). Without espeak-ng the game still builds
# and runs, silent for the calls.

set(BASELINE_VOICE_DIR "${PROJECT_BINARY_DIR}/share/baseline/voices")
find_program(ESPEAK_NG espeak-ng)

# member|words, one per clip the umpire says.
set(BASELINE_VOICES
  "Advatange|Advantage" "All|all" "Deuce|Deuce" "Double|Double fault" "Fault|Fault" "Out|Out"
  "Receiver|receiver" "Scores0|Love" "Scores15|Fifteen" "Scores30|Thirty" "Scores40|Forty" "Server|server")

set(voice_files "")
if(ESPEAK_NG)
  foreach(entry ${BASELINE_VOICES})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 member)
    list(GET parts 1 words)
    set(out "${BASELINE_VOICE_DIR}/${member}.wav")
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${BASELINE_VOICE_DIR}"
      COMMAND ${ESPEAK_NG} -v en-gb -s 185 -p 40 -a 150 -w "${out}" "${words}"
      COMMENT "Umpire voice ${member}"
      VERBATIM)
    list(APPEND voice_files "${out}")
  endforeach()
else()
  message(WARNING "espeak-ng not found: the umpire's calls will be silent")
endif()
add_custom_target(baseline_voices ALL DEPENDS ${voice_files})
add_dependencies(game_services baseline_voices)
if(voice_files)
  install(FILES ${voice_files} DESTINATION share/baseline/voices)
endif()
