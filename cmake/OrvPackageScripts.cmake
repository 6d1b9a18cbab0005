# Run by cpack once it has made the package (CPACK_POST_BUILD_SCRIPTS): takes out the maintainer
# scripts that cpack adds to any package with a library under /usr/lib, which only call ldconfig. The
# package's libraries are in /usr/lib/orvcards, where the dynamic linker never looks (the programs find
# them through their run path), so the call does nothing; and a package with a postrm stays in dpkg's
# list, as "config-files", after it has been removed, until it is purged.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${deb}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${tree}/DEBIAN/postinst ${tree}/DEBIAN/postrm)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -z6 --build ${tree} ${deb} OUTPUT_QUIET
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
