# SPDX-License-Identifier: MIT
# The main window as the scripts that use it from outside see it (source it from bash, after
# scripts/lib/gui.sh when clicking or typing):
#
#   form_caption            the window's title, as the window's code sets it (kWindowCaption
#                           in window/); where there is no source tree (a clean test system),
#                           the caller passes it in FORM_CAPTION
#   form_title              an extended regular expression (xdotool search --name) matching
#                           that title exactly
#   form_caption_regex      the title as a regular expression, unanchored (the help viewer's
#                           title begins with it)
#   form_point NAME         prints "X Y": a point inside the control NAME, in the client area's
#                           designed pixels times FORM_SCALE (default 1, as QT_SCALE_FACTOR)
#   form_click WINDOW NAME  clicks the control NAME of the window WINDOW
#   form_type WINDOW NAME TEXT
#                           clicks into the entry field NAME, deletes its text and types TEXT
#                           (nothing when TEXT is empty)
#
# The names: the nine entry fields by the columns of tests/data/worked_cases.tsv (lat_deg,
# lat_min, lat_sec, lon_*, ref_*), the date picker's year and the time picker's hour (a click
# selects the section under the pointer), declination_box, and the buttons clear, calculate,
# help and copy.

if [[ -z ${FORM_CAPTION:-} ]]; then
  FORM_CAPTION=$(sed -n 's/.*kWindowCaption\[\] = "\(.*\)";.*/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")"/../../window/*.h 2>/dev/null | head -n1)
  [[ -n $FORM_CAPTION ]] || {
    echo "${0##*/}: no kWindowCaption in window/ to take the window's title from" >&2
    exit 1
  }
fi
form_caption=$FORM_CAPTION
form_caption_regex=$(sed 's/[][\\.^$*+?(){}|]/\\&/g' <<<"$form_caption")
form_title="^$form_caption_regex\$"

# Points near the middle of each control, from the geometry the form is designed with.
declare -A form_points=(
  [year]="88 17" [hour]="172 17"
  [lat_deg]="110 48" [lat_min]="165 48" [lat_sec]="213 48"
  [lon_deg]="110 73" [lon_min]="165 73" [lon_sec]="213 73"
  [ref_deg]="110 106" [ref_min]="165 106" [ref_sec]="214 106"
  [declination_box]="14 235"
  [help]="287 234" [copy]="332 234" [clear]="397 234" [calculate]="442 234"
)
# The entry fields in the form's order, as the worked cases list them.
form_fields=(lat_deg lat_min lat_sec lon_deg lon_min lon_sec ref_deg ref_min ref_sec)

form_point() {
  local point=${form_points[$1]:-}
  [[ -n $point ]] || {
    echo "${0##*/}: the window has no control '$1'" >&2
    return 1
  }
  awk -v point="$point" -v scale="${FORM_SCALE:-1}" 'BEGIN {
    split(point, p, " ")
    printf "%d %d\n", p[1] * scale + 0.5, p[2] * scale + 0.5
  }'
}

form_click() {
  local window=$1 x y
  read -r x y < <(form_point "$2") || return 1
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

form_type() {
  local window=$1 name=$2 text=$3
  form_click "$window" "$name"
  xdotool key --window "$window" ctrl+a BackSpace
  [[ -z $text ]] || xdotool type --window "$window" --delay 30 -- "$text"
}
