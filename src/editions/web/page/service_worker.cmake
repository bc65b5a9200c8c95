# Writes FOLDER/service_worker.js from TEMPLATE for the page's files in FOLDER (FILES, joined
# by commas): its cache is named after the game's VERSION and a hash of the files' contents,
# so that every build whose files differ keeps them in a cache of its own.
#   cmake -DFOLDER=... -DVERSION=... -DFILES=a,b -DTEMPLATE=... -P service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
set(hashes "")
set(quoted "'./'")
foreach(file ${files})
    file(SHA256 ${FOLDER}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
    string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 contents "${hashes}")
string(SUBSTRING ${contents} 0 16 contents)
set(VORTAN_CACHE "vortan-${VERSION}-${contents}")
set(VORTAN_FILES "${quoted}")
configure_file(${TEMPLATE} ${FOLDER}/service_worker.js @ONLY)
