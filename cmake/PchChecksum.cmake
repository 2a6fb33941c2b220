# cmake -DPCH=FILE -P PchChecksum.cmake: writes FILE.sum, the checksum of the
# precompiled header FILE, which the compiler cache hashes in its place when
# told to (CCACHE_PCH_EXTSUM): a few hundred megabytes read once per build
# rather than once per source that uses the header. Written only when it
# changes.
file(SHA256 ${PCH} checksum)
file(CONFIGURE OUTPUT ${PCH}.sum CONTENT "${checksum}\n")
