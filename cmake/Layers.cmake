# nelmo_layer(<target> FOLDERS <folder under src>...): one static library of the sources of those folders and
# their subfolders. A new file joins its folder's library when CMake next runs, which the glob triggers.
function(nelmo_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS")
  set(sources "")
  foreach(folder ${arg_FOLDERS})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${folder_sources})
  endforeach()
  qt_add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  # Most of a file's compile time goes to the headers it includes; a batch of eight files pays for them once.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # Inside a batch GCC takes the included sources for headers and warns about their file-local types.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# The generated QML type registration includes each header that declares a QML type, its own or a foreign
# one, by its bare file name, so the folders of those headers (and only those) are on the module's private
# include path.
function(nelmo_qml_header_folders target)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(folders "")
  foreach(header ${headers})
    file(STRINGS ${header} declarations REGEX "^[ \t]*QML_(ELEMENT|NAMED_ELEMENT|SINGLETON|UNCREATABLE|ANONYMOUS|VALUE_TYPE)")
    if(declarations)
      get_filename_component(folder ${header} DIRECTORY)
      list(APPEND folders ${folder})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  target_include_directories(${target} PRIVATE ${folders})
endfunction()
