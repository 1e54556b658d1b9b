# The whole release set beside the amd64 .deb, each built by a build of its
# own from this same source: the Windows zips and installers (mingw-w64,
# wixl), static tarballs for x86_64 and aarch64 Linux, the arm64 .deb and the
# RPMs for x86_64 and aarch64 (cross-compiled). Every build takes the same
# source time, so the set comes out byte for byte the same wherever and
# whenever it is built.
include(ExternalProject)
foreach(tool wixl:wixl faketime:faketime rpmbuild:rpm)
  string(REPLACE ":" ";" pair ${tool})
  list(GET pair 0 program)
  list(GET pair 1 package)
  find_program(found_${program} ${program})
  if(NOT found_${program})
    message(FATAL_ERROR "${program} (Debian package: ${package}) is needed for the release set")
  endif()
endforeach()

set(toolchains ${PROJECT_SOURCE_DIR}/cmake/toolchains)
set(release_args -DCMAKE_BUILD_TYPE=Release -DHANGMAN_SOURCE_DATE=${HANGMAN_SOURCE_DATE})
set(artifacts "")  # the files made here, with their paths

set(aarch64_toolchain -DCMAKE_TOOLCHAIN_FILE=${toolchains}/aarch64-linux-gnu.cmake)

# release_build(NAME [PACK GENERATOR] [cmake arguments...]): the game built
# in build/NAME; with PACK, packed there by CPack into the package folder.
function(release_build name)
  set(build_command "")
  if(ARGV1 STREQUAL "PACK")
    set(build_command BUILD_COMMAND ${CMAKE_COMMAND} --build . COMMAND ${CMAKE_CPACK_COMMAND} -G ${ARGV2})
    list(REMOVE_AT ARGN 0 1)
    list(APPEND ARGN -DHANGMAN_PACKAGE_DIR=${HANGMAN_PACKAGE_DIR})
  endif()
  ExternalProject_Add(${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/${name}
    CMAKE_ARGS ${release_args} ${ARGN}
    ${build_command}
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
endfunction()

# The installer's command but for the program, its icon, version, output and
# time (-DEXE -DICO -DVERSION -DOUT -DDATE), then -P ${msi_script}: the
# release set makes its installers so, and ci/windows a later version.
set(msi_script ${PROJECT_SOURCE_DIR}/packaging/windows-msi.cmake)
set(msi_command ${CMAKE_COMMAND} -DREADME=${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
    -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DWXS=${PROJECT_SOURCE_DIR}/packaging/windows/zaro-hangman.wxs
    -DUPGRADE_CODE=${HANGMAN_UPGRADE_CODE})
set(msi_facts "msi_script=\"${msi_script}\"\n")

foreach(arch_name x86_64:win64:x64 i686:win32:x86)
  string(REPLACE ":" ";" pair ${arch_name})
  list(GET pair 0 arch)
  list(GET pair 1 name)
  list(GET pair 2 msi_arch)
  release_build(windows-${arch} -DCMAKE_TOOLCHAIN_FILE=${toolchains}/mingw-w64-${arch}.cmake)
  set(zip ${HANGMAN_PACKAGE_DIR}/zaro-hangman-${PROJECT_VERSION}-${name}.zip)
  add_custom_command(
    OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -DEXE=${PROJECT_BINARY_DIR}/windows-${arch}/zaro-hangman.exe
            -DREADME=${PROJECT_SOURCE_DIR}/packaging/windows/README.txt
            -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DOUT=${zip} -DDATE=${HANGMAN_SOURCE_DATE}
            -P ${PROJECT_SOURCE_DIR}/packaging/windows-zip.cmake
    DEPENDS windows-${arch} packaging/windows/README.txt LICENSE packaging/windows-zip.cmake
    VERBATIM)
  list(APPEND artifacts ${zip})
  set(msi ${HANGMAN_PACKAGE_DIR}/zaro-hangman-${PROJECT_VERSION}-${name}.msi)
  add_custom_command(
    OUTPUT ${msi}
    COMMAND ${msi_command} -DARCH=${msi_arch}
            -DEXE=${PROJECT_BINARY_DIR}/windows-${arch}/zaro-hangman.exe
            -DICO=${PROJECT_BINARY_DIR}/windows-${arch}/zaro-hangman.ico
            -DVERSION=${PROJECT_VERSION} -DOUT=${msi} -DDATE=${HANGMAN_SOURCE_DATE} -P ${msi_script}
    DEPENDS windows-${arch} packaging/windows/README.txt LICENSE ${msi_script}
            packaging/windows/zaro-hangman.wxs packaging/windows/texts.cmake
            packaging/windows/msi-version.cmake
    VERBATIM)
  list(APPEND artifacts ${msi})
  list(JOIN msi_command "\" \"" quoted)
  string(APPEND msi_facts "msi_${name}=(\"${quoted}\" -DARCH=${msi_arch})\n")
endforeach()

foreach(arch x86_64 aarch64)
  set(toolchain "")
  if(arch STREQUAL "aarch64")
    set(toolchain ${aarch64_toolchain})
  endif()
  release_build(linux-${arch} ${toolchain} -DHANGMAN_STATIC=ON)
  set(folder zaro-hangman-${PROJECT_VERSION}-linux-${arch})
  set(tarball ${HANGMAN_PACKAGE_DIR}/${folder}.tar.gz)
  add_custom_command(
    OUTPUT ${tarball}
    COMMAND ${CMAKE_COMMAND} -DEXE=${PROJECT_BINARY_DIR}/linux-${arch}/zaro-hangman
            -DMAN=${PROJECT_BINARY_DIR}/zaro-hangman.6 -DREADME=${PROJECT_SOURCE_DIR}/README.md
            -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DFOLDER=${folder} -DOUT=${tarball}
            -DDESKTOP=${PROJECT_SOURCE_DIR}/packaging/linux/zaro-hangman.desktop
            -DMETAINFO=${metainfo} -DICONS=${PROJECT_BINARY_DIR}/icons
            -DDATE=${HANGMAN_SOURCE_DATE} -P ${PROJECT_SOURCE_DIR}/packaging/linux-tarball.cmake
    DEPENDS linux-${arch} ${PROJECT_BINARY_DIR}/zaro-hangman.6 README.md LICENSE
            packaging/linux-tarball.cmake packaging/linux/zaro-hangman.desktop ${metainfo} ${icons}
    VERBATIM)
  list(APPEND artifacts ${tarball})
  # The RPMs: the same package for RPM systems, made by CPack in builds of
  # their own (the game dynamically linked, in /usr/bin).
  release_build(rpm-${arch} PACK RPM ${toolchain} -DHANGMAN_RPM=ON)
endforeach()

# The arm64 .deb: the same package, made by CPack in the aarch64 build.
release_build(debian-arm64 PACK DEB ${aarch64_toolchain})

add_custom_target(release-set ALL DEPENDS ${artifacts} debian-arm64 rpm-x86_64 rpm-aarch64)

# Every file of the set by name, for SHA256SUMS, which the amd64 .deb's
# packing writes last.
set(release_files zaro-hangman_${PROJECT_VERSION}_amd64.deb zaro-hangman_${PROJECT_VERSION}_arm64.deb
    zaro-hangman-${PROJECT_VERSION}-1.x86_64.rpm zaro-hangman-${PROJECT_VERSION}-1.aarch64.rpm)
foreach(artifact IN LISTS artifacts)
  get_filename_component(name ${artifact} NAME)
  list(APPEND release_files ${name})
endforeach()
list(SORT release_files)
