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
