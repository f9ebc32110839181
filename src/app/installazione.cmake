# Run by `cmake --install` after the program's files: the runner's own files
# and the desktop entry. VORLEN_INSTALL is the source's install/ folder.
set(casa "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# A diary path the runner chose and the diaries themselves survive every
# install: created when missing, never rewritten.
if(EXISTS "${casa}/nomeload")
    message(STATUS "Kept: ${casa}/nomeload")
else()
    file(INSTALL "${VORLEN_INSTALL}/nomeload" DESTINATION "${CMAKE_INSTALL_PREFIX}")
endif()
if(IS_DIRECTORY "${casa}/VorlenFile")
    message(STATUS "Kept: ${casa}/VorlenFile")
else()
    file(MAKE_DIRECTORY "${casa}/VorlenFile")
    message(STATUS "Installing: ${casa}/VorlenFile")
endif()

# The icon, where an icon theme would look for it under a system prefix.
set(icone share/icons/hicolor/scalable/apps)
file(INSTALL "${VORLEN_INSTALL}/vorlendario.svg" DESTINATION "${CMAKE_INSTALL_PREFIX}/${icone}")

# The desktop entry names the installed program and icon by absolute path
# (without DESTDIR), so it works from any prefix. Exec is quoted by the
# entry's rules: \ " ` $ escaped inside the quotes, % doubled, then every
# backslash doubled once more as the value is a string.
set(programma "${CMAKE_INSTALL_PREFIX}/Vorlendario")
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" esegui "${programma}")
string(REPLACE "%" "%%" esegui "${esegui}")
set(esegui "\"${esegui}\"")
string(REPLACE "\\" "\\\\" esegui "${esegui}")
string(REPLACE "\\" "\\\\" icona "${CMAKE_INSTALL_PREFIX}/${icone}/vorlendario.svg")
file(READ "${VORLEN_INSTALL}/vorlendario.desktop.in" voce)
string(REPLACE "@ESEGUI@" "${esegui}" voce "${voce}")
string(REPLACE "@ICONA@" "${icona}" voce "${voce}")
set(menu "${casa}/share/applications/vorlendario.desktop")
message(STATUS "Installing: ${menu}")
file(WRITE "${menu}" "${voce}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES
     "${CMAKE_INSTALL_PREFIX}/share/applications/vorlendario.desktop")
