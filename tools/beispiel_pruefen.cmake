# Checks the sample league the program has just made against what
# tools/beispielskript expects of it: the size of the three files, the number
# of match days in the league file, each team's number of players, and per
# match day the goal and caution entries. A script that went out of step with
# the program leaves other counts; then the files are removed (so that the
# next build makes them again) and the build fails.
#
#   cmake -DERWARTUNG=beispiel.erwartet -DSTAMM=DIR/BEISPIEL -P beispiel_pruefen.cmake

cmake_minimum_required(VERSION 3.22)

# The file layout: a match-day record holds 5410 bytes of the match day and 20 bytes of
# table per team; its goals (18 sides of 15 entries of 14 bytes) start at 226,
# its cautions (18 sides of 13 entries of 6 bytes) at 4006. A team's record in
# the player file has 842 bytes, its count first. The league file holds the
# number of match days at 37.
set(SPIELTAGTEIL 5410)
set(TABELLE_JE_TEAM 20)
set(TORE_AB 226)
set(TORE_BYTES 3780)
set(VERW_AB 4006)
set(VERW_BYTES 1404)
set(SPIELER_SATZ 842)
set(STL_ANZAHL_AB 37)

set(dateien ${STAMM}.STL ${STAMM}.SPT ${STAMM}.SPR)
macro(falsch text)
  file(REMOVE ${dateien})
  message(FATAL_ERROR "Beispielstaffel falsch: ${text}")
endmacro()

file(STRINGS ${ERWARTUNG} zeilen)
foreach(z IN LISTS zeilen)
  if(z MATCHES "^(mannschaften|spieltage|spieler|tore|karten)( [0-9]+)*$")
    string(REPLACE " " ";" teile "${z}")
    list(POP_FRONT teile name)
    set(erw_${name} ${teile})
    list(APPEND gelesen ${name})
  endif()
endforeach()
foreach(name mannschaften spieltage)
  list(LENGTH erw_${name} n)
  if(NOT n EQUAL 1)
    falsch("${ERWARTUNG} ohne ${name}")
  endif()
endforeach()
foreach(name spieler tore karten)
  if(NOT name IN_LIST gelesen)
    falsch("${ERWARTUNG} ohne ${name}")
  endif()
endforeach()

foreach(d IN LISTS dateien)
  if(NOT EXISTS ${d})
    falsch("${d} fehlt")
  endif()
endforeach()

# the sizes
math(EXPR satz "${SPIELTAGTEIL} + ${TABELLE_JE_TEAM} * ${erw_mannschaften}")
math(EXPR soll "${satz} * ${erw_spieltage}")
file(SIZE ${STAMM}.SPT ist)
if(NOT ist EQUAL soll)
  falsch("${STAMM}.SPT hat ${ist} Bytes statt ${soll} (${erw_spieltage} Spieltage zu ${satz} Bytes)")
endif()
math(EXPR soll "${SPIELER_SATZ} * ${erw_mannschaften}")
file(SIZE ${STAMM}.SPR ist)
if(NOT ist EQUAL soll)
  falsch("${STAMM}.SPR hat ${ist} Bytes statt ${soll}")
endif()

# a little-endian 16-bit number of a file
function(wort_lesen datei ab ergebnis)
  file(READ ${datei} hex OFFSET ${ab} LIMIT 2 HEX)
  string(SUBSTRING "${hex}" 0 2 lo)
  string(SUBSTRING "${hex}" 2 2 hi)
  math(EXPR w "0x${hi}${lo}")
  set(${ergebnis} ${w} PARENT_SCOPE)
endfunction()

wort_lesen(${STAMM}.STL ${STL_ANZAHL_AB} ist)
if(NOT ist EQUAL erw_spieltage)
  falsch("${STAMM}.STL nennt ${ist} Spieltage statt ${erw_spieltage}")
endif()

set(team 0)
foreach(soll IN LISTS erw_spieler)
  math(EXPR ab "${SPIELER_SATZ} * ${team}")
  wort_lesen(${STAMM}.SPR ${ab} ist)
  if(NOT ist EQUAL soll)
    falsch("Mannschaft ${team}: ${ist} Spieler statt ${soll}")
  endif()
  math(EXPR team "${team} + 1")
endforeach()

# The used entries of an area: those whose first two bytes (the player) are not -1.
function(eintraege datei ab bytes groesse ergebnis)
  file(READ ${datei} hex OFFSET ${ab} LIMIT ${bytes} HEX)
  math(EXPR stellen "2 * ${groesse}")
  string(REPEAT "[0-9a-f]" ${stellen} muster)
  string(REGEX MATCHALL "${muster}" liste "${hex}")
  list(FILTER liste EXCLUDE REGEX "^ffff")
  list(LENGTH liste n)
  set(${ergebnis} ${n} PARENT_SCOPE)
endfunction()

# Per match day the used entries of one area against the expected counts.
function(bereich_pruefen erwartet ab_im_satz bytes groesse was)
  set(tag 0)
  foreach(soll IN LISTS erwartet)
    math(EXPR ab "${satz} * ${tag} + ${ab_im_satz}")
    eintraege(${STAMM}.SPT ${ab} ${bytes} ${groesse} ist)
    math(EXPR tag "${tag} + 1")
    if(NOT ist EQUAL soll)
      falsch("Spieltag ${tag}: ${ist} ${was} eingetragen statt ${soll}")
    endif()
  endforeach()
endfunction()

bereich_pruefen("${erw_tore}" ${TORE_AB} ${TORE_BYTES} 14 Tore)
bereich_pruefen("${erw_karten}" ${VERW_AB} ${VERW_BYTES} 6 Verwarnungen)
