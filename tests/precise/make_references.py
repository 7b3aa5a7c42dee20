#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the reference tables of the precise tests, from sources independent of the program.

  precise_sun_reference.csv   the sun's apparent topocentric azimuth and altitude from astropy
                              (its own chain from the ephemeris to the horizon: get_sun, the
                              apparent geocentric place in GCRS, then AltAz with parallax,
                              diurnal aberration and polar motion), the Earth orientation from
                              the same IERS table as the program's, with the sun 3 deg or more
                              above the horizon:
                                world       instants 1976 to the table's end, sites anywhere
                                            on Earth up to 3,000 m, no refraction: the
                                            accuracy figure of the README
                                plain       sites across Japan, 1990-2040 (past the table's
                                            end: DUT1 0 and no polar motion, as the program)
                                dut1        the same with DUT1 given (the pole still from the
                                            table)
                              (dut1 is the DUT1 given, empty for the table's; ut1_utc the
                              UT1 - UTC astropy took)
                                refraction  the same with standard refraction
                                leap        one instant in a leap second
  polaris_reference.csv       Polaris's apparent topocentric azimuth and altitude from astropy:
                              a SkyCoord of the catalogue values of data/stars.txt at their
                              epoch, carried to the instant by apply_space_motion, then to
                              AltAz with the same IERS table (parallax, deflection, aberration,
                              polar motion), at night instants (the sun below -6 deg) 1976 to
                              the table's end at stations across Japan up to 3,776 m:
                                night       no refraction: the accuracy figure of the README
                                refraction  standard refraction
                              (sun_altitude the sun's geometric altitude at the instant)
  earth_orientation_reference.csv
                              UT1 - UTC and the pole's x, y interpolated by astropy's reader of
                              the table at instants across leap seconds and at its edges, with
                              where they fall (B final, A rapid, P predicted, before, beyond)

get_sun and not get_body: astropy's general path for a body at a distance applies the sun's
light deflection with the direction from the sun to the body, which for the sun itself is the
few kilometres its light-time correction leaves, a direction of no meaning; that adds up to
about 4 arc seconds of spurious deflection. The sun does not deflect its own light.
  igrf14_reference.csv        the IGRF-14 declination from a plain numpy synthesis of the
                              coefficients file written here (Schmidt functions by their
                              recursion, the geodetic site turned geocentric by hand)

Astropy runs offline on the table given, the one data/finals2000A.txt was made from (its
SHA-256 is checked against the one recorded there): no download. Run it with Debian's
python3-astropy (scripts/setup references installs it):
  tests/precise/make_references.py FINALS2000A.ALL   (writes the tables beside this script)
"""
import csv
import datetime
import hashlib
import math
import os
import random
import re
import sys
import warnings

import erfa
import numpy as np
from astropy import units as u
from astropy.coordinates import AltAz, Distance, EarthLocation, SkyCoord, get_sun
from astropy.time import Time
from astropy.utils import iers

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

iers.conf.auto_download = False
iers.conf.auto_max_age = None
iers.conf.iers_degraded_accuracy = "ignore"
warnings.simplefilter("ignore")

TABLE = None  # the IERS table, opened in main()


def polar_motion(time):
    """The pole from the table; none outside it, as the program takes it."""
    xp, yp, status = TABLE.pm_xy(time, return_status=True)
    outside = (status == iers.TIME_BEFORE_IERS_RANGE) | (status == iers.TIME_BEYOND_IERS_RANGE)
    xp = np.where(outside, 0, xp.to_value(u.radian))
    yp = np.where(outside, 0, yp.to_value(u.radian))
    return xp, yp


import astropy.coordinates.erfa_astrom as erfa_astrom  # noqa: E402
import astropy.coordinates.builtin_frames.intermediate_rotation_transforms as irt  # noqa: E402

erfa_astrom.get_polar_motion = polar_motion
irt.get_polar_motion = polar_motion

JST = datetime.timezone(datetime.timedelta(hours=9))


def sun_rows(rng):
    rows = []
    # (name, count, refraction, dut1 range)
    groups = [("plain", 300, False, 0.0), ("dut1", 20, False, 0.9), ("refraction", 30, True, 0.0)]
    for group, count, refraction, dut1_range in groups:
        made = 0
        while made < count:
            lat = round(rng.uniform(24.0, 45.6), 6)
            lon = round(rng.uniform(122.9, 153.99), 6)
            height = round(rng.choice([0.0, 0.0, rng.uniform(0, 3776)]), 1)
            start = int(datetime.datetime(1990, 1, 1, tzinfo=JST).timestamp()) * 1000
            end = int(datetime.datetime(2041, 1, 1, tzinfo=JST).timestamp()) * 1000
            milliseconds = rng.randrange(start, end)
            local = datetime.datetime.fromtimestamp(milliseconds // 1000, JST)
            fraction = (milliseconds % 1000) / 1000
            dut1 = round(rng.uniform(-dut1_range, dut1_range), 3)
            row = observe(group, local, fraction, lat, lon, height,
                          dut1 if dut1_range else None, refraction)
            if row is not None:
                rows.append(row)
                made += 1
    # A leap second on the local clock: 2016-12-31 23:59:60.5 UTC, 2017-01-01 08:59:60.5 JST.
    rows.append(observe_utc("leap", "2016-12-31T23:59:60.5", (2017, 1, 1, 8, 59, 60.5), 9,
                            35.6581, 139.7414, 0.0, None, False))
    return [r for r in rows if r is not None]


def world_rows(rng):
    """Instants from 1976 to the table's last day, anywhere on Earth, on the UTC clock."""
    rows = []
    start = datetime.datetime(1976, 1, 1, tzinfo=datetime.timezone.utc).timestamp()
    last = Time(TABLE["MJD"][-1].value, format="mjd", scale="utc").to_datetime(
        timezone=datetime.timezone.utc).timestamp()
    while len(rows) < 400:
        lat = round(math.degrees(math.asin(rng.uniform(-1, 1))), 6)
        lon = round(rng.uniform(-180, 180), 6)
        height = round(rng.choice([0.0, rng.uniform(0, 3000), rng.uniform(0, 3000)]), 1)
        milliseconds = rng.randrange(int(start) * 1000, int(last) * 1000)
        utc = datetime.datetime.fromtimestamp(milliseconds // 1000, datetime.timezone.utc)
        row = observe("world", utc, (milliseconds % 1000) / 1000, lat, lon, height, None, False)
        if row is not None:
            rows.append(row)
    return rows


def observe(group, local, fraction, lat, lon, height, dut1, refraction):
    utc = local.astimezone(datetime.timezone.utc)
    text = utc.strftime("%Y-%m-%dT%H:%M:%S") + ("%.3f" % fraction)[1:]
    fields = (local.year, local.month, local.day, local.hour, local.minute,
              local.second + fraction)
    offset = local.utcoffset().total_seconds() / 3600
    return observe_utc(group, text, fields, offset, lat, lon, height, dut1, refraction)


def observe_utc(group, utc_text, fields, offset, lat, lon, height, dut1, refraction):
    """dut1 None: from the table, and 0 with no polar motion outside it (as the program)."""
    location = EarthLocation.from_geodetic(lon * u.deg, lat * u.deg, height * u.m,
                                           ellipsoid="WGS84")
    t = Time(utc_text, scale="utc", format="isot")
    if dut1 is not None:
        ut1_utc = dut1
    else:
        value, status = TABLE.ut1_utc(t, return_status=True)
        outside = status in (iers.TIME_BEFORE_IERS_RANGE, iers.TIME_BEYOND_IERS_RANGE)
        ut1_utc = 0.0 if outside else float(value.to_value(u.s))
    t.delta_ut1_utc = ut1_utc
    sun = get_sun(t)
    if refraction:
        frame = AltAz(obstime=t, location=location, pressure=1013.25 * u.hPa,
                      temperature=15 * u.deg_C, relative_humidity=0.5, obswl=0.55 * u.micron)
    else:
        frame = AltAz(obstime=t, location=location, pressure=0 * u.hPa)
    seen = sun.transform_to(frame)
    altitude = seen.alt.to_value(u.deg)
    if altitude < 3.0:
        return None
    year, month, day, hour, minute, second = fields
    return [group, year, month, day, hour, minute, "%.3f" % second, "%g" % offset,
            "%.6f" % lat, "%.6f" % lon, "%.1f" % height, "" if dut1 is None else "%.3f" % dut1,
            "%.7f" % ut1_utc, "standard" if refraction else "none", "%.9f" % seen.az.to_value(u.deg),
            "%.9f" % altitude]


# --- Polaris -------------------------------------------------------------------------------

def catalogue_star(name):
    """The star's line of data/stars.txt as a SkyCoord at its catalogue epoch."""
    with open(os.path.join(ROOT, "data", "stars.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if fields and not line.startswith("#") and fields[1] == name:
                epoch, ra, dec, pmra, pmdec, plx, rv = (float(v) for v in fields[2:9])
                return SkyCoord(ra=ra * u.deg, dec=dec * u.deg, pm_ra_cosdec=pmra * u.mas / u.yr,
                                pm_dec=pmdec * u.mas / u.yr,
                                distance=Distance(parallax=plx * u.mas),
                                radial_velocity=rv * u.km / u.s, frame="icrs",
                                obstime=Time(epoch, format="jyear", scale="tt"))
    sys.exit("data/stars.txt holds no " + name)


def polaris_rows(rng):
    """Night instants from 1976 to the table's last day at stations across Japan, on JST."""
    star = catalogue_star("polaris")
    start = datetime.datetime(1976, 1, 1, tzinfo=JST).timestamp()
    last = Time(TABLE["MJD"][-1].value, format="mjd", scale="utc").to_datetime(
        timezone=datetime.timezone.utc).timestamp()
    rows = []
    for group, count, refraction in (("night", 300, False), ("refraction", 20, True)):
        made = 0
        while made < count:
            lat = round(rng.uniform(24.0, 45.6), 6)
            lon = round(rng.uniform(122.9, 153.99), 6)
            height = round(rng.choice([0.0, 0.0, rng.uniform(0, 3776)]), 1)
            milliseconds = rng.randrange(int(start) * 1000, int(last) * 1000)
            local = datetime.datetime.fromtimestamp(milliseconds // 1000, JST)
            fraction = (milliseconds % 1000) / 1000
            utc = local.astimezone(datetime.timezone.utc)
            t = Time(utc.strftime("%Y-%m-%dT%H:%M:%S") + ("%.3f" % fraction)[1:], scale="utc",
                     format="isot")
            value, status = TABLE.ut1_utc(t, return_status=True)
            outside = status in (iers.TIME_BEFORE_IERS_RANGE, iers.TIME_BEYOND_IERS_RANGE)
            t.delta_ut1_utc = 0.0 if outside else float(value.to_value(u.s))
            location = EarthLocation.from_geodetic(lon * u.deg, lat * u.deg, height * u.m,
                                                   ellipsoid="WGS84")
            geometric = AltAz(obstime=t, location=location, pressure=0 * u.hPa)
            sun = get_sun(t).transform_to(geometric).alt.to_value(u.deg)
            if sun >= -6.0:
                continue
            if refraction:
                frame = AltAz(obstime=t, location=location, pressure=1013.25 * u.hPa,
                              temperature=15 * u.deg_C, relative_humidity=0.5,
                              obswl=0.55 * u.micron)
            else:
                frame = geometric
            seen = star.apply_space_motion(new_obstime=t).transform_to(frame)
            rows.append([group, local.year, local.month, local.day, local.hour, local.minute,
                         "%.3f" % (local.second + fraction), "%.6f" % lat, "%.6f" % lon,
                         "%.1f" % height, "%.7f" % t.delta_ut1_utc,
                         "standard" if refraction else "none",
                         "%.9f" % seen.az.to_value(u.deg), "%.9f" % seen.alt.to_value(u.deg),
                         "%.6f" % sun])
            made += 1
    return rows


# --- The table's interpolation ------------------------------------------------------------

def orientation_rows():
    """Instants across leap seconds and at the table's edges, as ERFA's quasi Julian date."""
    instants = [
        # Leap seconds at the ends of 1981-06-30, 1998-12-31, 2016-12-31.
        "1981-06-30T00:00:00", "1981-06-30T12:00:00", "1981-06-30T23:59:59.5",
        "1981-06-30T23:59:60.5", "1981-07-01T00:00:00", "1981-07-01T06:00:00",
        "1998-12-31T18:00:00", "1998-12-31T23:59:60.999", "1999-01-01T00:00:00.001",
        "2016-12-31T00:00:00", "2016-12-31T12:00:00", "2016-12-31T23:59:59",
        "2016-12-31T23:59:60", "2016-12-31T23:59:60.5", "2017-01-01T00:00:00",
        "2017-01-01T12:00:00",
        # The first day, the last observed one, the predictions, the end.
        "1973-01-01T23:59:59", "1973-01-02T00:00:00", "1973-01-02T12:00:00",
        "2026-08-12T12:00:00", "2026-08-13T00:00:00", "2026-08-13T12:00:00",
        "2026-08-14T00:00:00", "2027-01-15T06:00:00", "2027-08-20T18:00:00",
        "2027-08-21T12:00:00", "2030-01-01T00:00:00",
        # Dates in between.
        "1976-07-04T09:30:00", "1989-02-27T03:15:00", "2008-05-12T06:28:01.5",
    ]
    status_names = {iers.FROM_IERS_B: "B", iers.FROM_IERS_A: "A",
                    iers.FROM_IERS_A_PREDICTION: "P", iers.TIME_BEFORE_IERS_RANGE: "before",
                    iers.TIME_BEYOND_IERS_RANGE: "beyond"}
    rows = []
    for text in instants:
        date, clock = text.split("T")
        y, mo, d = (int(v) for v in date.split("-"))
        h, mi, sec = clock.split(":")
        d1, d2 = erfa.dtf2d("UTC", y, mo, d, int(h), int(mi), float(sec))
        mjd = int(round(d1 - 2400000.5))
        # astropy reads the day and its fraction from the same two parts.
        t = Time(d1, d2, format="jd", scale="utc")
        dut1, status = TABLE.ut1_utc(t, return_status=True)
        x, y_pole, pm_status = TABLE.pm_xy(t, return_status=True)
        rows.append([text, mjd, "%.15f" % d2, "%.9f" % dut1.to_value(u.s),
                     "%.9f" % x.to_value(u.arcsec), "%.9f" % y_pole.to_value(u.arcsec),
                     status_names[int(status)], status_names[int(pm_status)]])
    return rows


# --- IGRF-14, synthesised independently ---------------------------------------------------

def read_shc(path):
    with open(path) as f:
        lines = [line for line in f if not line.startswith("#")]
    epochs = [float(x) for x in lines[1].split()]
    g = np.zeros((len(epochs), 14, 14))
    h = np.zeros((len(epochs), 14, 14))
    for line in lines[2:]:
        parts = line.split()
        if not parts:
            continue
        n, m = int(parts[0]), int(parts[1])
        values = [float(x) for x in parts[2:]]
        if m >= 0:
            g[:, n, m] = values
        else:
            h[:, n, -m] = values
    return np.array(epochs), g, h


def igrf_declination(epochs, g, h, lat, lon, year):
    # Coefficients for the date: linear between epochs, along the end interval beyond.
    i = int(np.clip(np.floor((year - epochs[0]) / 5.0), 0, len(epochs) - 2))
    w = (year - epochs[i]) / (epochs[i + 1] - epochs[i])
    gg = g[i] + w * (g[i + 1] - g[i])
    hh = h[i] + w * (h[i + 1] - h[i])
    # Geodetic (WGS84, height 0) to geocentric radius and colatitude.
    a, f = 6378137.0, 1 / 298.257223563
    e2 = f * (2 - f)
    phi = math.radians(lat)
    nu = a / math.sqrt(1 - e2 * math.sin(phi) ** 2)
    rho = nu * math.cos(phi)
    z = nu * (1 - e2) * math.sin(phi)
    r = math.hypot(rho, z)
    theta = math.atan2(rho, z)
    psi = phi - math.atan2(z, rho)  # geodetic minus geocentric latitude
    lam = math.radians(lon)
    # Schmidt semi-normalised P(n, m)(cos theta) and d/dtheta by the standard recursions.
    ct, st = math.cos(theta), math.sin(theta)
    P = np.zeros((15, 15))
    dP = np.zeros((15, 15))
    P[0, 0] = 1.0
    for n in range(1, 14):
        for m in range(0, n + 1):
            if n == m:
                k = 1.0 if n == 1 else math.sqrt(1 - 1 / (2 * n))
                P[n, n] = k * st * P[n - 1, n - 1]
                dP[n, n] = k * (st * dP[n - 1, n - 1] + ct * P[n - 1, n - 1])
            else:
                k1 = (2 * n - 1) / math.sqrt(n * n - m * m)
                k2 = math.sqrt(((n - 1) ** 2 - m * m) / (n * n - m * m)) if n > 1 else 0.0
                P[n, m] = k1 * ct * P[n - 1, m] - k2 * P[n - 2, m]
                dP[n, m] = k1 * (ct * dP[n - 1, m] - st * P[n - 1, m]) - k2 * dP[n - 2, m]
    ar = 6371200.0 / r
    Br = Bt = Bp = 0.0
    for n in range(1, 14):
        scale = ar ** (n + 2)
        for m in range(0, n + 1):
            cm, sm = math.cos(m * lam), math.sin(m * lam)
            term = gg[n, m] * cm + hh[n, m] * sm
            Br += scale * (n + 1) * term * P[n, m]
            Bt -= scale * term * dP[n, m]
            Bp += scale * m * (gg[n, m] * sm - hh[n, m] * cm) * P[n, m] / st
    X_geocentric, Z_geocentric = -Bt, -Br
    north = X_geocentric * math.cos(psi) + Z_geocentric * math.sin(psi)
    east = Bp
    return -math.degrees(math.atan2(east, north))  # west positive


def igrf_rows(rng):
    epochs, g, h = read_shc(os.path.join(ROOT, "data", "IGRF14.shc"))
    places = [("Wakkanai", 45.415, 141.673), ("Sapporo", 43.062, 141.354),
              ("Tokyo", 35.681, 139.767), ("Osaka", 34.694, 135.502),
              ("Fukuoka", 33.590, 130.402), ("Naha", 26.212, 127.681),
              ("Ishigaki", 24.340, 124.156), ("Chichijima", 27.094, 142.192),
              ("Minamitorishima", 24.287, 153.981)]
    years = [1900.0, 1947.3, 1990.0, 2000.0, 2012.7, 2020.0, 2024.99, 2025.0, 2027.5, 2030.0]
    rows = []
    for name, lat, lon in places:
        for year in years:
            rows.append([name, "%.3f" % lat, "%.3f" % lon, "%.2f" % year,
                         "%.6f" % igrf_declination(epochs, g, h, lat, lon, year)])
    for k in range(30):
        lat, lon = rng.uniform(-89, 89), rng.uniform(-180, 180)
        year = round(rng.uniform(1900, 2030), 2)
        rows.append(["world%d" % k, "%.3f" % lat, "%.3f" % lon, "%.2f" % year,
                     "%.6f" % igrf_declination(epochs, g, h, lat, lon, year)])
    return rows


def open_table(path):
    with open(path, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    with open(os.path.join(ROOT, "data", "finals2000A.txt"), encoding="ascii") as f:
        recorded = re.search(r"SHA-256 ([0-9a-f]{64})", f.read()).group(1)
    if digest != recorded:
        sys.exit("%s is not the table data/finals2000A.txt was made from (SHA-256 %s)"
                 % (path, recorded))
    table = iers.IERS_A.open(path)
    iers.earth_orientation_table.set(table)
    return table


def main():
    global TABLE
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    TABLE = open_table(sys.argv[1])
    rng = random.Random(20261224)
    sun = sun_rows(rng)
    igrf = igrf_rows(rng)
    sun = world_rows(random.Random(20261225)) + sun
    with open(os.path.join(HERE, "precise_sun_reference.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["group", "year", "month", "day", "hour", "minute", "second", "utc_offset",
                    "latitude", "longitude", "height", "dut1", "ut1_utc", "refraction",
                    "azimuth", "altitude"])
        w.writerows(sun)
    with open(os.path.join(HERE, "igrf14_reference.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["place", "latitude", "longitude", "year", "declination_west"])
        w.writerows(igrf)
    with open(os.path.join(HERE, "polaris_reference.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["group", "year", "month", "day", "hour", "minute", "second", "latitude",
                    "longitude", "height", "ut1_utc", "refraction", "azimuth", "altitude",
                    "sun_altitude"])
        w.writerows(polaris_rows(random.Random(20261226)))
    with open(os.path.join(HERE, "earth_orientation_reference.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["utc", "mjd", "fraction", "dut1", "x", "y", "dut1_source", "pole_source"])
        w.writerows(orientation_rows())


if __name__ == "__main__":
    main()
