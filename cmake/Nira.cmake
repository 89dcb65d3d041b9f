# nira_generate(): runs nira as a build step and hands back the generated files.
#
#   nira_generate(OIL <file.oil>
#                 MODULE <-indirectnm_candrv|-indirectnm_cannm|-indirectnm_cancom|-indirectnm_canmw>...
#                 OUTPUT_DIR <dir>
#                 [INCLUDE_DIR <dir>...]     # default: NIRA_DEFINITION_DIR
#                 [OPTIONS <arg>...]         # further nira arguments, e.g. -withoutinfo
#                 [DEPENDS <file>...]        # files the OIL file #includes
#                 [WORKING_DIRECTORY <dir>]  # default: a folder of the build tree
#                 OUTPUTS <variable>)
#
# The generated files are the outputs of one custom command; the OIL file, the
# definition files and the program are its dependencies, so an edit to the
# configuration regenerates the tables and recompiles what uses them. List the
# OUTPUTS among a target's sources to get them built.
#
# nira writes implementation.oil into its working directory and the OIL file
# includes it from there, so the command runs in a build-tree folder of its
# own. The program is the target nira (inside nira's own build), the imported
# nira::nira (after find_package(nira)) or NIRA_EXECUTABLE when set.
include_guard(GLOBAL)

# The files each module option makes nira write.
set(_nira_files_-indirectnm_candrv can_drv_def.h can_drv_table.c)
set(_nira_files_-indirectnm_cannm can_nm_def.h can_nm_table.c)
set(_nira_files_-indirectnm_cancom can_com_def.h can_com_table.c can_com_api.h can_com_api.c)
set(_nira_files_-indirectnm_canmw
    ${_nira_files_-indirectnm_candrv} ${_nira_files_-indirectnm_cannm} ${_nira_files_-indirectnm_cancom})

function(nira_generate)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "OIL;OUTPUT_DIR;WORKING_DIRECTORY;OUTPUTS"
                        "MODULE;INCLUDE_DIR;OPTIONS;DEPENDS")
  foreach(required OIL MODULE OUTPUT_DIR OUTPUTS)
    if(NOT arg_${required})
      message(FATAL_ERROR "nira_generate: ${required} is required")
    endif()
  endforeach()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "nira_generate: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()

  if(NIRA_EXECUTABLE)
    set(program ${NIRA_EXECUTABLE})
  elseif(TARGET nira::nira)
    set(program nira::nira)
  elseif(TARGET nira)
    set(program nira)
  else()
    message(FATAL_ERROR "nira_generate: no nira program; use find_package(nira) or set NIRA_EXECUTABLE")
  endif()
  # CMake runs a program of its own build through the emulator of a cross
  # build, but not an imported one: nira.exe found by find_package(nira) in
  # a build for Windows on Linux is started through the emulator here.
  # Without an emulator a Linux host cannot start nira.exe at all, and the
  # build would stop at the first table with "Exec format error".
  set(command ${program})
  if(CMAKE_CROSSCOMPILING AND TARGET ${program})
    get_target_property(imported ${program} IMPORTED)
    if(imported AND CMAKE_CROSSCOMPILING_EMULATOR)
      set(command ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${program}>)
    elseif(imported AND NOT CMAKE_HOST_WIN32 AND CMAKE_SYSTEM_NAME STREQUAL "Windows")
      message(WARNING "nira_generate: nira.exe of a cross build runs through an emulator: "
                      "set CMAKE_CROSSCOMPILING_EMULATOR (for example to wine)")
    endif()
  endif()

  set(include_dirs ${arg_INCLUDE_DIR})
  if(NOT include_dirs)
    if(NOT NIRA_DEFINITION_DIR)
      message(FATAL_ERROR "nira_generate: INCLUDE_DIR is required when NIRA_DEFINITION_DIR is not set")
    endif()
    set(include_dirs ${NIRA_DEFINITION_DIR})
  endif()

  get_filename_component(oil ${arg_OIL} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(output_dir ${arg_OUTPUT_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  get_filename_component(name ${oil} NAME_WE)
  set(work_dir ${arg_WORKING_DIRECTORY})
  if(NOT work_dir)
    set(work_dir ${CMAKE_CURRENT_BINARY_DIR}/nira_${name})
  endif()
  get_filename_component(work_dir ${work_dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})

  set(outputs)
  foreach(module IN LISTS arg_MODULE)
    if(NOT DEFINED _nira_files_${module})
      message(FATAL_ERROR "nira_generate: unknown MODULE ${module}")
    endif()
    foreach(file IN LISTS _nira_files_${module})
      list(APPEND outputs ${output_dir}/${file})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES outputs)

  set(include_args)
  set(definition_files)
  foreach(dir IN LISTS include_dirs)
    get_filename_component(dir ${dir} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND include_args -I ${dir})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/impl_indirectnm_*.oil)
    list(APPEND definition_files ${found})
  endforeach()

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
    COMMAND ${command} ${include_args} -n ${output_dir} ${arg_OPTIONS} ${arg_MODULE} ${oil}
    WORKING_DIRECTORY ${work_dir}
    DEPENDS ${oil} ${definition_files} ${arg_DEPENDS} ${program}
    COMMENT "nira: generating ${arg_MODULE} tables from ${arg_OIL}"
    VERBATIM)
  file(MAKE_DIRECTORY ${work_dir})
  set(${arg_OUTPUTS} ${outputs} PARENT_SCOPE)
endfunction()
