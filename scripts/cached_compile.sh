#!/bin/sh
# The compiler launcher of the builds: every compile through ccache but the making of a
# precompiled header. Such a header records the absolute paths of the headers it read, so
# one cached from a checkout in another folder, whose files differ, would stand in for this
# checkout's headers and clash with them.
case "$*" in
  *cmake_pch.hxx.cxx*) exec "$@" ;;
esac
exec ccache "$@"
