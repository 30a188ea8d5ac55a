# Gathers what the programs read at run time in share/orvela, where engine::AssetPath looks: beside the programs in
# the build folder, and beside bin/ once installed.
set(ORVELA_ASSETS ${PROJECT_BINARY_DIR}/share/orvela)
set(ORVELA_INSTALLED_ASSETS share/orvela)
file(MAKE_DIRECTORY ${ORVELA_ASSETS}/fonts)

file(RELATIVE_PATH data_folder ${ORVELA_ASSETS} ${PROJECT_SOURCE_DIR}/data)
file(CREATE_LINK ${data_folder} ${ORVELA_ASSETS}/data SYMBOLIC)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data DESTINATION ${ORVELA_INSTALLED_ASSETS})

foreach(font Inter-Regular.otf Inter-SemiBold.otf Inter-Bold.otf MaterialIcons-Regular.ttf)
    find_file(FONT_${font} ${font} REQUIRED
        PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/inter truetype/material-design-icons-iconfont)
    file(COPY_FILE ${FONT_${font}} ${ORVELA_ASSETS}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()
install(DIRECTORY ${ORVELA_ASSETS}/fonts DESTINATION ${ORVELA_INSTALLED_ASSETS})

# The help screens' spoken explanations.
find_program(FLITE flite REQUIRED)
file(MAKE_DIRECTORY ${ORVELA_ASSETS}/speech)
file(GLOB speech_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/content/sounds/speech/*.txt)
foreach(text ${speech_texts})
    cmake_path(GET text STEM name)
    configure_file(${text} ${ORVELA_ASSETS}/speech/${name}.txt COPYONLY)
    set(recording ${ORVELA_ASSETS}/speech/${name}.wav)
    add_custom_command(OUTPUT ${recording} DEPENDS ${text} COMMAND ${FLITE} -voice slt -f ${text} -o ${recording} VERBATIM)
    list(APPEND recordings ${recording})
endforeach()
add_custom_target(speech DEPENDS ${recordings})
install(DIRECTORY ${ORVELA_ASSETS}/speech DESTINATION ${ORVELA_INSTALLED_ASSETS})
