# Components register themselves from their own source files, so modules are object libraries: a static
# library would let the linker drop a component that only a template names.

add_library(tallowfern_common INTERFACE)
target_include_directories(tallowfern_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tallowfern_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)

# Everything that a program needs to hold the whole game.
add_library(tallowfern_game INTERFACE)

# Makes the object library tallowfern_<name> from all sources below the current folder.
function(tallowfern_add_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(tallowfern_${name} OBJECT ${sources})
    target_link_libraries(tallowfern_${name} PUBLIC tallowfern_common)
    target_link_libraries(tallowfern_game INTERFACE tallowfern_${name}
                          "$<FILTER:$<TARGET_OBJECTS:tallowfern_${name}>,INCLUDE,[.]o$>")
endfunction()

# A module of game code: it sees the engine through the shared precompiled header.
function(tallowfern_add_game_module name)
    tallowfern_add_module(${name})
    if(TARGET tallowfern_${name} AND name STREQUAL "foundation")
        target_precompile_headers(tallowfern_foundation PRIVATE <engine/Engine.h>)
    elseif(TARGET tallowfern_${name} AND TARGET tallowfern_foundation)
        target_precompile_headers(tallowfern_${name} REUSE_FROM tallowfern_foundation)
    endif()
endfunction()
