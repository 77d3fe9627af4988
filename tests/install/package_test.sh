#!/bin/bash
# Makes the Debian package from the build tree with cpack into a temporary folder and checks
# what apt would get: the name and version, dependencies read from the binaries (the Qt
# libraries among them), every file under /usr, owned by root and stripped. Then the package is
# unpacked into a scratch root, whose exporter must export the packaged example page with the
# packaged pictures.
#
#   package_test.sh BUILD_DIR VERSION EXPECT_DESKTOP_PROGRAM(0|1) EXPECT_BROWSER_MODULE(0|1)
# Exits 77 (skipped) where there is no dpkg-deb to read a package with.
set -u

build_dir=$1
version=$2
expect_desktop_program=${3:-0}
expect_browser_module=${4:-0}
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack did not make the package" >&2
    exit 1
fi
deb="$work/vellumo-dtp_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    ls "$work" >&2
    echo "FAIL: no $(basename "$deb")" >&2
    exit 1
fi

field()
{
    dpkg-deb -f "$deb" "$1"
}

[ "$(field Package)" = vellumo-dtp ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Section)" = graphics ] || fail "Section is '$(field Section)'"
[ "$(field Description | wc -l)" -gt 1 ] || fail "the Description has no long text"

# Dependencies are named packages with versions, as dpkg-shlibdeps writes them.
depends=$(field Depends)
required=(libc6 libstdc++6 libqt6core6)
[ "$expect_desktop_program" = 1 ] && required+=(libqt6gui6 libqt6widgets6)
[ "$expect_browser_module" = 1 ] && required+=(libqt6webenginewidgets6)
for package in "${required[@]}"; do
    [[ ", $depends," =~ ,\ "$package"\ \(\>=\ [0-9] ]] ||
        fail "Depends does not name $package with a version: '$depends'"
done

dpkg-deb -c "$deb" >"$work/contents"
awk '$2 != "root/root"' "$work/contents" | grep . && fail "files not owned by root/root"
awk '{print $6}' "$work/contents" | grep -v '^\./usr/' | grep -vx '\./' && fail "files outside /usr"

has()
{
    grep -q " \./usr/$1\$" "$work/contents" || fail "the package has no /usr/$1"
}
has bin/vellumo-export
[ "$expect_desktop_program" = 1 ] && has bin/vellumo-dtp
[ "$expect_browser_module" = 1 ] && has 'lib/\(.*/\)\?vellumo-dtp/vellumo-browser\.so'
has share/vellumo-dtp/Example_Page.k62m
has share/vellumo-dtp/mainhelp.html
has share/vellumo-dtp/help.css
has share/applications/vellumo-dtp.desktop
has share/mime/packages/vellumo-dtp.xml
has share/icons/hicolor/scalable/apps/vellumo-dtp.svg
has share/icons/hicolor/48x48/apps/vellumo-dtp.png

root="$work/root"
dpkg-deb -x "$deb" "$root"
if command -v readelf >/dev/null; then
    while IFS= read -r -d '' binary; do
        readelf -S "$binary" | grep -q '\.debug_info' && fail "not stripped: ${binary#"$root"}"
    done < <(find "$root" -type f \( -path '*/bin/*' -o -name '*.so' \) -print0)
fi

# The unpacked exporter reads the unpacked example page from an unrelated folder; its pictures
# must be the packaged ones.
data="$root/usr/share/vellumo-dtp"
if (cd / && "$root/usr/bin/vellumo-export" --local-images -o "$work/page.html" \
    "$data/Example_Page.k62m") 2>"$work/export.log"; then
    sources=$(grep -ao 'src="[^"]*"' "$work/page.html" | sed -e 's/^src="//' -e 's/"$//')
    [ -n "$sources" ] || fail "the exported example page has no pictures"
    for source in $sources; do
        case "$source" in
        "file://$data/"*)
            [ -f "${source#file://}" ] || fail "picture source names a missing file: $source" ;;
        *)
            fail "picture not from the packaged data folder: $source" ;;
        esac
    done
else
    cat "$work/export.log" >&2
    fail "the packaged vellumo-export could not export the packaged example page"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; package contents:" >&2
    cat "$work/contents" >&2
    exit 1
fi
echo "the package is complete, depends on what its binaries link, and its exporter finds its data"
