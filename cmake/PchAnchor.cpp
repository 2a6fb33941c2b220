// Precompiled headers are built with this file, an empty source of their
// own target; the targets that compile with them reuse them from there.
