# The geo data the core reads is never committed: scripts/setup unpacks the pinned packages into
# .cache/geodata, and the build lays the four files in one folder beside the executables, from which the
# core controller copies them into the home folder. The folder's name is made here and nowhere else.
set(NELMO_GEODATA_SOURCE_DIR "${CMAKE_SOURCE_DIR}/.cache/geodata" CACHE PATH "Unpacked geo data packages")
set(NELMO_GEODATA_DIR_NAME geodata)
set(NELMO_GEODATA_COUNTRY_MMDB "${NELMO_GEODATA_SOURCE_DIR}/country/geo-whois-asn-country.mmdb")
set(NELMO_GEODATA_ASN_CSV "${NELMO_GEODATA_SOURCE_DIR}/asn/asn-ipv4.csv" "${NELMO_GEODATA_SOURCE_DIR}/asn/asn-ipv6.csv")
foreach(input ${NELMO_GEODATA_COUNTRY_MMDB} ${NELMO_GEODATA_ASN_CSV})
  if(NOT EXISTS "${input}")
    message(FATAL_ERROR "Geo data missing: ${input}: run scripts/setup first")
  endif()
endforeach()
# The generators run with -B: no bytecode caches appear in the source tree.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The databases name their source package and version in their own metadata.
function(nelmo_geodata_package_label folder out)
  file(READ "${NELMO_GEODATA_SOURCE_DIR}/${folder}/package.json" manifest)
  string(JSON name GET "${manifest}" name)
  string(JSON version GET "${manifest}" version)
  set(${out} "${name} ${version}" PARENT_SCOPE)
endfunction()
nelmo_geodata_package_label(country country_package)
nelmo_geodata_package_label(asn asn_package)

set(geodata_out "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${NELMO_GEODATA_DIR_NAME}")
set(geodata_tools "${CMAKE_SOURCE_DIR}/tools/geodata")
add_custom_command(OUTPUT "${geodata_out}/GEOIP.metadb"
  COMMAND Python3::Interpreter -B "${geodata_tools}/make_country_mmdb.py" "${NELMO_GEODATA_COUNTRY_MMDB}"
    --output "${geodata_out}/GEOIP.metadb" --description "Countries from ${country_package} (data: NRO, CC BY 4.0)"
  DEPENDS "${NELMO_GEODATA_COUNTRY_MMDB}" "${geodata_tools}/make_country_mmdb.py" "${geodata_tools}/mmdb_reader.py"
    "${geodata_tools}/mmdb_writer.py"
  COMMENT "Writing the country database GEOIP.metadb" VERBATIM)
add_custom_command(OUTPUT "${geodata_out}/GEOIP.dat"
  COMMAND Python3::Interpreter -B "${geodata_tools}/make_geoip_dat.py" "${NELMO_GEODATA_COUNTRY_MMDB}"
    "${geodata_out}/GEOIP.dat"
  DEPENDS "${NELMO_GEODATA_COUNTRY_MMDB}" "${geodata_tools}/make_geoip_dat.py" "${geodata_tools}/mmdb_reader.py"
    "${geodata_tools}/protobuf_wire.py"
  COMMENT "Writing the GeoIP list GEOIP.dat from the country database" VERBATIM)
add_custom_command(OUTPUT "${geodata_out}/GEOSITE.dat"
  COMMAND Python3::Interpreter -B "${geodata_tools}/make_geosite_dat.py" "${geodata_out}/GEOSITE.dat"
  DEPENDS "${geodata_tools}/make_geosite_dat.py" "${geodata_tools}/protobuf_wire.py"
  COMMENT "Writing the GeoSite list GEOSITE.dat" VERBATIM)
add_custom_command(OUTPUT "${geodata_out}/ASN.mmdb"
  COMMAND Python3::Interpreter -B "${geodata_tools}/make_asn_mmdb.py" ${NELMO_GEODATA_ASN_CSV}
    --output "${geodata_out}/ASN.mmdb"
    --description "Autonomous systems from ${asn_package} (data: RouteViews, NRO and DB-IP, CC BY 4.0)"
  DEPENDS ${NELMO_GEODATA_ASN_CSV} "${geodata_tools}/make_asn_mmdb.py" "${geodata_tools}/mmdb_writer.py"
    "${geodata_tools}/mmdb_reader.py"
  COMMENT "Writing the autonomous-system database ASN.mmdb" VERBATIM)
add_custom_target(nelmo_geodata ALL DEPENDS "${geodata_out}/GEOIP.metadb" "${geodata_out}/GEOIP.dat"
  "${geodata_out}/GEOSITE.dat" "${geodata_out}/ASN.mmdb")
