# The distribution medium: the installer with its texts, licence and
# pictures, the game program as "control.zr_", the game's folder packed into
# "su.cab", the uninstall script, and a tarball of the whole.
# The programs lose their debugging symbols when STRIP names the tool.
#   cmake -DWYJSCIE=... -DGRA=... -DPROGRAM=... -DINSTALATOR=... -DARTGEN=... -DZRODLA=... [-DSTRIP=...] -P nosnik.cmake
set(nosnik "${WYJSCIE}/Tarsel_SUDOKU")
set(robocze "${WYJSCIE}/.robocze")
file(REMOVE_RECURSE "${WYJSCIE}")
file(MAKE_DIRECTORY "${nosnik}" "${robocze}/gra")

file(COPY "${INSTALATOR}" "${ZRODLA}/lang_su.ini" "${ZRODLA}/index_lic.html" "${ZRODLA}/Odinstaluj_PV_Tarsel_SUDOKU.sh"
     DESTINATION "${nosnik}")
file(COPY_FILE "${PROGRAM}" "${nosnik}/control.zr_")
if(STRIP)
  get_filename_component(instalator "${INSTALATOR}" NAME)
  execute_process(COMMAND "${STRIP}" --strip-debug "${nosnik}/control.zr_" "${nosnik}/${instalator}" RESULT_VARIABLE wynik)
  if(NOT wynik EQUAL 0)
    message(FATAL_ERROR "the programs could not be stripped")
  endif()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${ARTGEN}" --instalator "${robocze}/obrazy"
                RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "artgen could not draw the installer's pictures")
endif()
file(COPY "${robocze}/obrazy/Resource" DESTINATION "${nosnik}")

# su.cab: the game's folder as an installation has it, without the program.
set(czesci tarsel-sudoku.png)
file(COPY "${robocze}/obrazy/tarsel-sudoku.png" DESTINATION "${robocze}/gra")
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
