#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints the sunrise and sunset rows of observation_plan_test.cpp, from astropy, then its
dusk and dawn rows.

The instant the sun's centre stands at a geometric altitude of -50' (34' of refraction and a
semi-diameter of 16' below the horizon), or for dusk and dawn at -6 deg (civil twilight, the
night of Polaris's plan, dawn on the next morning), found by bisection on astropy's apparent
topocentric sun (get_sun, then AltAz without refraction), offline: no IERS download, DUT1 0,
no polar motion, as the plan takes them. Run it with Debian's python3-astropy:
  tests/precise/make_plan_references.py
"""
import warnings

from astropy import units as u
from astropy.coordinates import AltAz, EarthLocation, get_sun
from astropy.time import Time, TimeDelta
from astropy.utils import iers

iers.conf.auto_download = False
iers.conf.auto_max_age = None
warnings.simplefilter("ignore")

RISING = -50.0 / 60.0
JST = 9 * 3600

STATIONS = [
    ("Tsukuba", 36.1056, 140.0870, "2025-11-12"),
    ("Naha", 26.2124, 127.6792, "2025-06-21"),
    ("Sapporo", 43.0621, 141.3544, "2025-12-21"),
]


DUSK = -6.0


def altitude(site, midnight_utc, seconds, level):
    t = midnight_utc + TimeDelta(seconds, format="sec")
    frame = AltAz(obstime=t, location=site, pressure=0 * u.hPa)
    return get_sun(t).transform_to(frame).alt.deg - level


def crossing(site, midnight_utc, low, high, level=RISING):
    rising = altitude(site, midnight_utc, low, level) < 0
    while high - low > 0.05:
        middle = 0.5 * (low + high)
        if (altitude(site, midnight_utc, middle, level) < 0) == rising:
            low = middle
        else:
            high = middle
    return 0.5 * (low + high)


for name, lat, lon, date in STATIONS:
    site = EarthLocation.from_geodetic(lon * u.deg, lat * u.deg, 0 * u.m)
    midnight_utc = Time(date + "T00:00:00", scale="utc") - TimeDelta(JST, format="sec")
    rise = crossing(site, midnight_utc, 3 * 3600, 9 * 3600)
    set_ = crossing(site, midnight_utc, 15 * 3600, 21 * 3600)
    print(f'{{"{name}", {lat}, {lon}, {date[:4]}, {int(date[5:7])}, {int(date[8:])}, '
          f"{rise:.1f}, {set_:.1f}}},")

for name, lat, lon, date in STATIONS:
    site = EarthLocation.from_geodetic(lon * u.deg, lat * u.deg, 0 * u.m)
    midnight_utc = Time(date + "T00:00:00", scale="utc") - TimeDelta(JST, format="sec")
    dusk = crossing(site, midnight_utc, 15 * 3600, 21 * 3600, DUSK)
    dawn = crossing(site, midnight_utc, 27 * 3600, 33 * 3600, DUSK)
    print(f'{{"{name}", {lat}, {lon}, {date[:4]}, {int(date[5:7])}, {int(date[8:])}, '
          f"{dusk:.1f}, {dawn:.1f}}},")
