# The signed update of this build: the program folder laid out as an
# installation has it (the program, Plansza/, Dane/, Pomoc/, Czcionki/ and
# Tlumaczenia/, and nothing of the build), packed and signed into the
# reference service's folder DIST, with sample news files where DIST has none.
#   cmake -DPROGRAM=... -DDIST=... -DWERSJA=... -DWYDANIE=... -DPRZYKLAD=... -P dist.cmake
get_filename_component(gra "${PROGRAM}" DIRECTORY)
set(uklad "${DIST}/gra")
file(REMOVE_RECURSE "${uklad}")
file(MAKE_DIRECTORY "${uklad}")
file(COPY "${PROGRAM}" DESTINATION "${uklad}")
foreach(folder Plansza Dane Pomoc Czcionki Tlumaczenia)
  if(EXISTS "${gra}/${folder}")
    file(COPY "${gra}/${folder}" DESTINATION "${uklad}")
  endif()
endforeach()
foreach(plik zr1.txt komunikat.html)
  if(NOT EXISTS "${DIST}/${plik}")
    file(COPY "${PRZYKLAD}/${plik}" DESTINATION "${DIST}")
  endif()
endforeach()
execute_process(COMMAND "${WYDANIE}" wydaj "${uklad}" "${DIST}" "${WERSJA}" RESULT_VARIABLE wynik)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "the update could not be made (see above)")
endif()
