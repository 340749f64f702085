# The warnings that g++ 12 raises wrongly in some of our files when it optimises, each switched off only there.

# tallowfern_quiet(TARGET WARNING FILE...): compiles these sources of the target without -WWARNING.
function(tallowfern_quiet target warning)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    set_property(SOURCE ${ARGN} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -Wno-${warning})
endfunction()

# Where a function drops two handles to one object, the inlined release of the first count looks to it like a use of
# the block that the second one frees.
tallowfern_quiet(tallowfern_app use-after-free src/app/sound/SoundManager.cpp)
tallowfern_quiet(tallowfern_services use-after-free src/services/backend/PlayFabController.cpp)
tallowfern_quiet(tallowfern_devtools use-after-free src/devtools/panel/DebugMethodsGuiDrawer.cpp
                 src/devtools/panel/DebugMethodsGuiDrawerServices.cpp)
# The vector inside an emptied optional table is taken for uninitialised when the optional is destroyed.
tallowfern_quiet(tallowfern_rewards maybe-uninitialized src/rewards/lucky_wheel/UILuckyWheelScreen.cpp)
