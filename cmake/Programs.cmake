# The suite's programs. HEXALOOM_PROGRAMS (the top CMakeLists.txt) lists their
# folders; each folder describes itself once, in its own CMakeLists.txt, with
#
#   hexaloom_program(LIBRARY <windows library> HEADER <header> REGISTER <function>
#                    [NAMES <word> ...])
#
# where REGISTER is the function (with its namespace) that registers the
# program's windows and descriptor, declared in HEADER, and NAMES are the words
# that name the program in code (the check that the shell, the journal, the core
# and the record name no program looks for them; the folder's name by default).
# hexaloom_programs_library() then makes the one registration of a list of
# programs, so that a program is added by its folder and its name in the list.

function(hexaloom_program)
    cmake_parse_arguments(P "" "LIBRARY;HEADER;REGISTER" "NAMES" ${ARGN})
    if(NOT P_LIBRARY OR NOT P_HEADER OR NOT P_REGISTER)
        message(FATAL_ERROR "hexaloom_program needs LIBRARY, HEADER and REGISTER")
    endif()
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(NOT P_NAMES)
        set(P_NAMES ${folder})
    endif()
    get_property(known GLOBAL PROPERTY HEXALOOM_PROGRAM_${folder}_LIBRARY SET)
    if(known)
        message(FATAL_ERROR "Two programs in folders named ${folder}: a program's folder name is its name in the list")
    endif()
    set_property(GLOBAL PROPERTY HEXALOOM_PROGRAM_${folder}_LIBRARY ${P_LIBRARY})
    set_property(GLOBAL PROPERTY HEXALOOM_PROGRAM_${folder}_HEADER ${P_HEADER})
    set_property(GLOBAL PROPERTY HEXALOOM_PROGRAM_${folder}_REGISTER ${P_REGISTER})
    set_property(GLOBAL PROPERTY HEXALOOM_PROGRAM_${folder}_NAMES ${P_NAMES})
endfunction()

# The words that name the programs of the list, for the program-names check.
function(hexaloom_program_names out)
    set(names)
    foreach(program ${ARGN})
        get_property(words GLOBAL PROPERTY HEXALOOM_PROGRAM_${program}_NAMES)
        list(APPEND names ${words})
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# hexaloom_programs_library(<target> <program folder> ...)
# A static library holding hexaloom::registerPrograms(Forms &), which registers
# the programs given, in that order, and links their libraries. The suite links
# the one made from HEXALOOM_PROGRAMS.
function(hexaloom_programs_library target)
    set(includes)
    set(calls)
    set(libraries)
    foreach(program ${ARGN})
        get_property(library GLOBAL PROPERTY HEXALOOM_PROGRAM_${program}_LIBRARY)
        if(NOT library)
            message(FATAL_ERROR "${program} is in a list of programs, but its folder does not call hexaloom_program()")
        endif()
        get_property(header GLOBAL PROPERTY HEXALOOM_PROGRAM_${program}_HEADER)
        get_property(register GLOBAL PROPERTY HEXALOOM_PROGRAM_${program}_REGISTER)
        string(APPEND includes "#include \"${header}\"\n")
        string(APPEND calls "    ${register}(forms);\n")
        list(APPEND libraries ${library})
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT
"// Made by the build from a list of programs (cmake/Programs.cmake); not to be edited.
#include \"SuitePrograms.h\"

@includes@
namespace hexaloom {

void registerPrograms(Forms &forms)
{
@calls@}

} // namespace hexaloom
")
    add_library(${target} STATIC ${source})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/app)
    target_link_libraries(${target} PUBLIC ${libraries})
endfunction()
