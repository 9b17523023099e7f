# nelmo_release_program(<target>): a program whose start is measured links with GNU ld in Release, with its
# relative relocations packed, so a start reads and writes fewer of the binary's pages (lld 14 cannot pack
# them) and the start code's layout (cmake/StartCode.cmake) is GNU ld's. The application and the bare
# window the start-up benchmark compares it with are linked alike.
function(nelmo_release_program target)
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-fuse-ld=bfd>
    $<$<CONFIG:Release>:LINKER:-z,pack-relative-relocs>)
endfunction()
