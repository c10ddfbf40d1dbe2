# The distribution medium: the installer with its start script, texts,
# licence and pictures, the game program as "control.zr_", the game's folder
# packed into "su.cab", the game's icon in the sizes of an icon theme, the
# list of the libraries both programs load with their Debian packages, the
# uninstall script, and a tarball of the whole.
# The programs lose their debugging symbols when STRIP names the tool.
#   cmake -DWYJSCIE=... -DGRA=... -DPROGRAM=... -DINSTALATOR=... -DARTGEN=... -DZRODLA=... -DREADELF=... [-DSTRIP=...]
#         -P nosnik.cmake
set(nosnik "${WYJSCIE}/Tarsel_SUDOKU")
set(robocze "${WYJSCIE}/.robocze")
file(REMOVE_RECURSE "${WYJSCIE}")
file(MAKE_DIRECTORY "${nosnik}" "${robocze}/gra")

# The installer's program behind its start script, which checks the libraries.
set(instalator "${nosnik}/PV_Tarsel_SUDOKU_instaluj.bin")
file(COPY "${ZRODLA}/PV_Tarsel_SUDOKU_instaluj" "${ZRODLA}/lang_su.ini" "${ZRODLA}/index_lic.html"
     "${ZRODLA}/Odinstaluj_PV_Tarsel_SUDOKU.sh" DESTINATION "${nosnik}")
file(COPY_FILE "${INSTALATOR}" "${instalator}")
file(COPY_FILE "${PROGRAM}" "${nosnik}/control.zr_")
file(CHMOD "${instalator}" "${nosnik}/control.zr_" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(STRIP)
  execute_process(COMMAND "${STRIP}" --strip-debug "${nosnik}/control.zr_" "${instalator}" RESULT_VARIABLE wynik)
  if(NOT wynik EQUAL 0)
    message(FATAL_ERROR "the programs could not be stripped")
  endif()
endif()

# biblioteki.txt: "<library> <package>", every library the two programs load
# directly, with the Debian package that brought it to this machine.
set(biblioteki "")
foreach(program "${instalator}" "${nosnik}/control.zr_")
  execute_process(COMMAND "${READELF}" -d "${program}" OUTPUT_VARIABLE dynamiczne RESULT_VARIABLE wynik)
  if(NOT wynik EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${program}")
  endif()
  # Where the loader finds each library here: "<library> => <path> (...)".
  execute_process(COMMAND ldd "${program}" OUTPUT_VARIABLE zaladowane)
  string(REPLACE "\n" ";" wiersze "${zaladowane}")
  foreach(wiersz IN LISTS wiersze)
    if(wiersz MATCHES "^[ \t]*([^ \t]+) => (/[^ \t]+)")
      set("sciezka_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[A-Za-z0-9_.+-]+\\]" potrzebne "${dynamiczne}")
  foreach(wpis IN LISTS potrzebne)
    string(REGEX REPLACE ".*\\[([A-Za-z0-9_.+-]+)\\]" "\\1" nazwa "${wpis}")
    set(pakiet "")
    if(DEFINED "sciezka_${nazwa}")
      set(sciezka "${sciezka_${nazwa}}")
      string(REGEX REPLACE "^/usr/" "/" bez_usr "${sciezka}")
      foreach(kandydat "${sciezka}" "${bez_usr}" "/usr${bez_usr}")
        execute_process(COMMAND dpkg -S "${kandydat}" OUTPUT_VARIABLE wlasciciel RESULT_VARIABLE wynik ERROR_QUIET)
        if(wynik EQUAL 0 AND wlasciciel MATCHES "^([^:,]+)")
          set(pakiet "${CMAKE_MATCH_1}")
          break()
        endif()
      endforeach()
    endif()
    list(APPEND biblioteki "${nazwa} ${pakiet}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES biblioteki)
list(SORT biblioteki)
list(TRANSFORM biblioteki STRIP)
list(JOIN biblioteki "\n" tresc)
file(WRITE "${nosnik}/biblioteki.txt" "${tresc}\n")

execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${ARTGEN}" --instalator "${robocze}/obrazy"
                RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "artgen could not draw the installer's pictures")
endif()
file(COPY "${robocze}/obrazy/Resource" DESTINATION "${nosnik}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${ARTGEN}" --ikony "${nosnik}/Ikony"
                RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "artgen could not draw the game's icon")
endif()

# su.cab: the game's folder as an installation has it, without the program.
set(czesci "")
foreach(folder Plansza Dane Pomoc Czcionki Tlumaczenia)
  if(NOT EXISTS "${GRA}/${folder}")
    message(FATAL_ERROR "the game folder has no ${folder}")
  endif()
  file(COPY "${GRA}/${folder}" DESTINATION "${robocze}/gra")
  list(APPEND czesci ${folder})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${nosnik}/su.cab" --format=zip ${czesci}
                WORKING_DIRECTORY "${robocze}/gra" RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "su.cab could not be packed")
endif()
file(REMOVE_RECURSE "${robocze}")

execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf Tarsel_SUDOKU.tar.gz Tarsel_SUDOKU
                WORKING_DIRECTORY "${WYJSCIE}" RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "the tarball could not be made")
endif()
