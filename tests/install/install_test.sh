#!/bin/bash
# Installs the build tree into a temporary prefix and checks what a user's system gets: the
# programs, the data folder, the desktop entry, the project file type and the icon. Then the
# installed vellumo-export exports the installed example page; its pictures must come from the
# installed data folder, which proves the program finds its data wherever the tree is installed.
#
#   install_test.sh BUILD_DIR EXPECT_DESKTOP_PROGRAM(0|1) EXPECT_BROWSER_MODULE(0|1)
set -u

build_dir=$1
expect_desktop_program=${2:-0}
expect_browser_module=${3:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
failures=0

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

require_file()
{
    [ -f "$prefix/$1" ] || fail "not installed: $1"
}

if ! cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    echo "FAIL: cmake --install did not succeed" >&2
    exit 1
fi

data="$prefix/share/vellumo-dtp"

[ -x "$prefix/bin/vellumo-export" ] || fail "bin/vellumo-export is missing or not executable"
if [ "$expect_desktop_program" = 1 ]; then
    [ -x "$prefix/bin/vellumo-dtp" ] || fail "bin/vellumo-dtp is missing or not executable"
fi
# The box preview's browser engine module, found from bin/ through ../<libdir>/vellumo-dtp.
if [ "$expect_browser_module" = 1 ]; then
    [ -n "$(find "$prefix" -path '*/lib*/vellumo-dtp/vellumo-browser.so' -print -quit)" ] ||
        fail "the box preview's vellumo-browser.so is not installed"
fi

for page in mainhelp texteditor textbox imagebox color linkstyle scrollbar background stylesheet; do
    require_file "share/vellumo-dtp/$page.html"
done
# The help pages declare windows-1252 and write every other character as a reference; a UTF-8
# dash typed into one shows as "â€”" in the browser.
for page in "$data"/*.html; do
    LC_ALL=C grep -n '[^[:print:][:space:]]' "$page" >&2 &&
        fail "$(basename "$page") holds characters outside ASCII: write them as references"
done
require_file share/vellumo-dtp/help.css
require_file share/vellumo-dtp/Example_Page.k62m
require_file share/applications/vellumo-dtp.desktop
require_file share/mime/packages/vellumo-dtp.xml
require_file share/icons/hicolor/scalable/apps/vellumo-dtp.svg

# Every picture the example page names is installed beside it.
pictures=$(grep -ao '"Q7b3Tp8Gs[^"]*"' "$data/Example_Page.k62m" 2>/dev/null | tr -d '"' | sort -u)
[ -n "$pictures" ] || fail "the installed example page names no pictures"
for picture in $pictures; do
    require_file "share/vellumo-dtp/$picture"
done

desktop="$prefix/share/applications/vellumo-dtp.desktop"
grep -qx 'Exec=vellumo-dtp %f' "$desktop" || fail "desktop entry: no 'Exec=vellumo-dtp %f'"
grep -qx 'MimeType=application/x-vellumo-dtp-project;' "$desktop" ||
    fail "desktop entry: does not open application/x-vellumo-dtp-project"
# The validators come with desktop-file-utils and shared-mime-info (scripts/setup.sh installs
# them); without them these checks would not run, so their absence fails the test.
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop entry is not valid"
else
    fail "desktop-file-validate is missing (package desktop-file-utils): the entry is not checked"
fi
grep -q '<glob pattern="\*.vel4"/>' "$prefix/share/mime/packages/vellumo-dtp.xml" ||
    fail "MIME package: no glob for *.vel4"
if command -v update-mime-database >/dev/null; then
    # The database is built inside the temporary prefix; a package it rejects fails here.
    update-mime-database "$prefix/share/mime" 2>"$work/mime.log" || fail "MIME package rejected"
    grep -q 'application/x-vellumo-dtp-project' "$prefix/share/mime/globs2" 2>/dev/null ||
        fail "MIME database does not know application/x-vellumo-dtp-project"
else
    fail "update-mime-database is missing (package shared-mime-info): the MIME type is not checked"
fi

# Export the installed example page, and a copy of it kept elsewhere, from an unrelated working
# folder: in both cases the pictures are the program's own, found in the installed data folder.
cp "$data/Example_Page.k62m" "$work/copy.k62m"
for project in "$data/Example_Page.k62m" "$work/copy.k62m"; do
    page="$work/page.html"
    rm -f "$page"
    (cd / && "$prefix/bin/vellumo-export" --local-images -o "$page" "$project") \
        2>"$work/export.log"
    status=$?
    if [ "$status" -ne 0 ]; then
        cat "$work/export.log" >&2
        fail "installed vellumo-export exited with $status for $project"
        continue
    fi
    sources=$(grep -ao 'src="[^"]*"' "$page" | sed -e 's/^src="//' -e 's/"$//')
    [ -n "$sources" ] || fail "exported page of $project has no pictures"
    for source in $sources; do
        case "$source" in
        "file://$data/Q7b3Tp8Gs"*)
            [ -f "${source#file://}" ] || fail "picture source names a missing file: $source" ;;
        *)
            fail "picture source outside the installed data folder: $source" ;;
        esac
    done
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; installed tree:" >&2
    (cd "$prefix" && find . -type f | sort) >&2
    exit 1
fi
echo "installed tree is complete and its exporter finds its data folder"
